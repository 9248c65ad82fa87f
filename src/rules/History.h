#pragma once

#include "View.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vakora {

// The names a history's sentences use, as the board shows them.
class HistoryNames {
public:
    virtual ~HistoryNames() = default;
    virtual std::string Player(int seat) const = 0;
    virtual std::string Square(int square) const = 0;
};

// A payment or another event as one short Dutch sentence, e.g. "Anna gooit
// 3 en 4."; empty when there is nothing to tell.
std::string Sentence(const Payment& payment, const HistoryNames& names);
std::string Sentence(const GameEvent& event, const HistoryNames& names);

// What a record did to the lines.
enum class HistoryChange { None, Added, Cleared };

// What happened in the game so far, one sentence a line, oldest first; only
// the last MaxLines are kept.
class GameHistory {
public:
    static constexpr std::size_t MaxLines = 500;
    // Longer lines are cut: names can be long, and a saved game must stay
    // small enough to be read again.
    static constexpr std::size_t MaxLineBytes = 300;

    HistoryChange Record(const Payment& payment, const HistoryNames& names);
    // A new game clears the lines.
    HistoryChange Record(const GameEvent& event, const HistoryNames& names);
    // Control characters become blanks; an empty line is not added.
    bool Add(std::string_view line);
    // The last MaxLines of lines, each as Add takes it.
    void Assign(const std::vector<std::string>& lines);
    void Clear() { lines_.clear(); }

    const std::deque<std::string>& Lines() const { return lines_; }
    // The newest lines whose text, one line each, takes at most bytes.
    std::vector<std::string> Newest(std::size_t bytes) const;

private:
    std::deque<std::string> lines_;
};

} // namespace vakora

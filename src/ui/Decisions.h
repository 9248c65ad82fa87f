#pragma once

#include <functional>
#include <stop_token>
#include <type_traits>
#include <utility>
#include <vector>

namespace vakora::ui {

// Thrown out of a wait of a dropped decision, so that the rules unwind to
// the press that began it. No error: nothing reports it.
struct DecisionDropped {};

// Whether the rules are deciding on the board: from a press (a person's, a
// computer's or one from elsewhere) until the rules are done with it. They
// may wait meanwhile in a nested event loop for an answer (a dialog, the
// computer's thinking, a player elsewhere), while the window goes on. Only
// one decision runs at a time; a change that must not land in the middle
// of one waits for its end, and a new game drops it.
class Decisions {
public:
    Decisions() = default;
    Decisions(const Decisions&) = delete;
    Decisions& operator=(const Decisions&) = delete;

    // Runs rules as the decision, then completed unless it was dropped, then
    // what waited for its end. False, and nothing run, while another decision
    // runs or after Close; false too when it was dropped.
    bool Run(const std::function<void()>& rules, const std::function<void()>& completed = {});

    // A decision is running, or none ever will again.
    bool Busy() const { return running_ || closed_; }
    bool Running() const { return running_; }
    bool Closed() const { return closed_; }

    // At once when no decision runs, else once it is over; never after Close.
    void AfterDecision(std::function<void()> change);
    // The decision in progress is dropped: the computer's thinking stops,
    // its waits end and the rules unwind; then runs. At once when none runs.
    void Drop(std::function<void()> then);
    // The board is closing: a decision in progress is dropped, and none runs
    // again.
    void Close();

    // Runs wait, a nested event loop of the decision in progress; end ends
    // the loop early when the decision is dropped, and DecisionDropped is
    // thrown once it has ended. Outside a decision wait only runs.
    template <typename Wait>
    decltype(auto) During(Wait&& wait, std::function<void()> end);

    // Stops the computer's thinking for the decision in progress; outside
    // one, a token that never stops.
    std::stop_token StopToken() const { return running_ ? stop_.get_token() : std::stop_token(); }

private:
    // The decision in progress, ended however the rules end.
    class Scope {
    public:
        explicit Scope(Decisions& decisions);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Decisions& decisions_;
    };

    // Keeps a wait's end while it runs.
    class Waiting {
    public:
        Waiting(Decisions& decisions, std::function<void()>& end);
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        Decisions& decisions_;
        bool kept_;
    };

    void ThrowIfDropped() const;
    void RunWaiting();

    bool running_ = false;
    bool dropped_ = false;
    bool closed_ = false;
    std::stop_source stop_;
    std::vector<std::function<void()>> waiting_;   // changes for after the decision
    std::vector<std::function<void()>*> waitEnds_; // the waits in progress, innermost last
};

template <typename Wait>
decltype(auto) Decisions::During(Wait&& wait, std::function<void()> end)
{
    ThrowIfDropped();
    if constexpr (std::is_void_v<decltype(wait())>) {
        {
            Waiting waiting(*this, end);
            std::forward<Wait>(wait)();
        }
        ThrowIfDropped();
    } else {
        auto result = [&] {
            Waiting waiting(*this, end);
            return std::forward<Wait>(wait)();
        }();
        ThrowIfDropped();
        return result;
    }
}

} // namespace vakora::ui

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vakora {

// One finding in a data file. line is 1-based; 0 when the finding has no
// line of its own, such as a missing file or key. A warning is about what
// the game reads as written but may not do what the file's author meant.
struct Problem {
    std::string file;
    std::size_t line = 0;
    std::string text;
    bool warning = false;
};

// "file:line: text", or "file: text" without a line; "warning: " before
// the text of a warning.
std::string FormatProblem(const Problem& problem);

// The findings of one file, kept so they can be listed in line order
// whichever check found them first.
class ProblemList {
public:
    explicit ProblemList(std::string file) : file_(std::move(file)) {}

    void Add(std::size_t line, std::string text) { problems_.push_back({file_, line, std::move(text), false}); }
    void Add(std::string text) { Add(0, std::move(text)); }
    void Warn(std::size_t line, std::string text) { problems_.push_back({file_, line, std::move(text), true}); }

    // Line-less findings first, then by line; ties keep the order found.
    std::vector<Problem> Sorted() const;

private:
    std::string file_;
    std::vector<Problem> problems_;
};

// The value in double quotes, with control bytes, quotes and backslashes
// escaped so that a finding stays on one line.
std::string Quoted(std::string_view value);

} // namespace vakora

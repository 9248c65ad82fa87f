/*
 * Gathers the findings of one file, orders them by line and turns each into one line of text, with
 * a helper that escapes values quoted from the data.
 */
#include "Problem.h"

#include <algorithm>

namespace vakora {

std::string FormatProblem(const Problem& problem)
{
    std::string out = problem.file;
    if (problem.line != 0) {
        // Appended piece by piece: GCC 12 at -O3 warns about ":" + to_string().
        out += ':';
        out += std::to_string(problem.line);
    }
    out += problem.warning ? ": warning: " : ": ";
    return out + problem.text;
}

std::vector<Problem> ProblemList::Sorted() const
{
    std::vector<Problem> sorted = problems_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return sorted;
}

std::string Quoted(std::string_view value)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : value) {
        const auto u = static_cast<unsigned char>(c);
        // A newline becomes \x0A; the unsigned cast keeps bytes from 128 up, as in UTF-8 text, out
        // of this branch.
        if (u < 32 || u == 127) {
            out += "\\x";
            out += Hex[u >> 4];
            out += Hex[u & 15];
        } else {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
    }
    return out + "\"";
}

} // namespace vakora

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vakora {

// huur.txt: the rents of squares 1..40, six values a square (no houses, one
// to four houses, a hotel). Values are separated by runs of bytes 0..32; a
// value longer than 32 bytes is cut there and the rest is the next value.
// Byte 0x1A ends the text. A UTF-8 byte-order mark at the very start is
// skipped, as a Windows editor may put one there.
constexpr std::size_t RentValueCount = 240;
constexpr std::size_t RentValueMaxLength = 32;

struct RentValueNote {
    std::size_t index = 0; // 0-based: square index / 6 + 1, column index % 6
    std::size_t line = 0;  // 1-based
    std::string text;      // as in the file, at most 32 bytes
};

struct RentReadResult {
    std::vector<std::int32_t> values;      // in file order, at most 240
    std::optional<RentValueNote> bad;      // first value not in the integer form; reading stopped there
    std::optional<RentValueNote> firstCut; // first of the 240 that was cut at 32 bytes
    std::size_t extraCount = 0;            // values after the 240th, not checked
    std::size_t extraLine = 0;             // line of the first of them
    std::size_t endMarkLine = 0;           // line of the 0x1A that ended the text; 0 when none
    std::vector<std::size_t> lines;        // line of each value in values
    bool byteOrderMark = false;            // the text started with one
};

// Reads the values a piece at a time, so that a file of any size can be fed
// in blocks without holding it all.
class RentScanner {
public:
    // Without countExtra the scanner is done at the 240th value.
    explicit RentScanner(bool countExtra) : countExtra_(countExtra) {}

    // Returns false once it wants no more bytes.
    bool Feed(std::string_view bytes);
    // The physical end of the text: the last value ends there.
    void Finish();

    const RentReadResult& Result() const { return result_; }

private:
    void Start(char c);
    void Take(char c);
    void EndValue(bool cut);
    bool Done() const;

    bool countExtra_;
    bool ended_ = false;
    bool started_ = false;   // past the place of a byte-order mark
    std::size_t markBytes_ = 0; // bytes of a byte-order mark seen so far
    std::size_t line_ = 1;
    std::size_t valueLine_ = 1;
    std::size_t seen_ = 0;
    std::string value_;
    RentReadResult result_;
};

// All of an in-memory huur.txt, counting the values after the 240th.
RentReadResult ReadRentValues(std::string_view bytes);

} // namespace vakora

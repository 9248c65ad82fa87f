/*
 * Splits the rent text into integers one byte at a time, keeping its place in members so that a
 * block may end anywhere. Feed sends bytes to Start until the byte-order mark is settled, then to
 * Take, which gathers a value and has EndValue check and record it. Finish must follow the last
 * block, or a value without a separator after it is lost.
 */
#include "RentFile.h"

#include "IntegerForm.h"
#include "TextEncoding.h"

namespace vakora {

namespace {

constexpr char EndMark = 0x1A;

bool IsSeparator(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

bool RentScanner::Done() const
{
    return ended_ || result_.bad || (!countExtra_ && result_.values.size() == RentValueCount);
}

bool RentScanner::Feed(std::string_view bytes)
{
    for (char c : bytes) {
        if (Done())
            return false;
        if (started_)
            Take(c);
        else
            Start(c);
    }
    return !Done();
}

void RentScanner::Finish()
{
    // A text that ends within what began like a mark.
    if (!started_) {
        // The held bytes were text after all, so they go through Take like any others.
        started_ = true;
        for (std::size_t i = 0; i < markBytes_; ++i)
            Take(Utf8ByteOrderMark[i]);
    }
    if (!Done())
        EndValue(false);
    ended_ = true;
}

// The first bytes may be a byte-order mark; they are held back until that
// is known, since a block may end inside it.
void RentScanner::Start(char c)
{
    if (c == Utf8ByteOrderMark[markBytes_]) {
        if (++markBytes_ < Utf8ByteOrderMark.size())
            return;
        started_ = true;
        result_.byteOrderMark = true;
        return;
    }
    started_ = true;
    for (std::size_t i = 0; i < markBytes_; ++i)
        Take(Utf8ByteOrderMark[i]);
    Take(c);
}

void RentScanner::Take(char c)
{
    if (c == EndMark) {
        // Must come before ended_ is set, because EndValue does nothing once Done is true.
        EndValue(false);
        result_.endMarkLine = line_;
        ended_ = true;
        return;
    }
    if (IsSeparator(c)) {
        EndValue(false);
        if (c == '\n')
            ++line_;
        return;
    }
    // The cut waits for a 33rd byte, so a value of exactly 32 is whole; one of 40 becomes 32 and
    // 8.
    if (value_.size() == RentValueMaxLength)
        EndValue(true);
    if (value_.empty())
        valueLine_ = line_;
    value_ += c;
}

void RentScanner::EndValue(bool cut)
{
    // A run of separators arrives here with an empty value and counts as nothing.
    if (value_.empty() || Done())
        return;
    const std::size_t index = seen_++;
    if (index >= RentValueCount) {
        // The old count is compared, so only the first extra value sets the line.
        if (result_.extraCount++ == 0)
            result_.extraLine = valueLine_;
    } else {
        RentValueNote note{index, valueLine_, value_};
        if (cut && !result_.firstCut)
            result_.firstCut = note;
        if (const auto v = ParseInteger(value_)) {
            result_.values.push_back(*v);
            result_.lines.push_back(valueLine_);
        } else {
            result_.bad = std::move(note);
        }
    }
    value_.clear();
}

RentReadResult ReadRentValues(std::string_view bytes)
{
    RentScanner scanner(true);
    scanner.Feed(bytes);
    scanner.Finish();
    return scanner.Result();
}

} // namespace vakora

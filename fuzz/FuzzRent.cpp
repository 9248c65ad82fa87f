// Reads any bytes as a rent file, whole and in blocks of any size, and checks
// that both readings agree and keep the promises of RentReadResult.
#include "FuzzCheck.h"
#include "IntegerForm.h"
#include "RentFile.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace vakora;

namespace {

bool SameNote(const std::optional<RentValueNote>& a, const std::optional<RentValueNote>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->index == b->index && a->line == b->line && a->text == b->text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RentReadResult whole = ReadRentValues(bytes);

    FUZZ_CHECK(whole.values.size() <= RentValueCount);
    FUZZ_CHECK(whole.lines.size() == whole.values.size());
    FUZZ_CHECK(std::is_sorted(whole.lines.begin(), whole.lines.end()));
    FUZZ_CHECK(whole.byteOrderMark == bytes.starts_with(Utf8ByteOrderMark));
    if (whole.bad) {
        FUZZ_CHECK(whole.bad->index == whole.values.size());
        FUZZ_CHECK(!whole.bad->text.empty() && whole.bad->text.size() <= RentValueMaxLength);
        FUZZ_CHECK(!ParseInteger(whole.bad->text));
        FUZZ_CHECK(whole.extraCount == 0);
    }
    if (whole.extraCount > 0)
        FUZZ_CHECK(whole.values.size() == RentValueCount && whole.extraLine > 0);
    if (whole.firstCut)
        FUZZ_CHECK(whole.firstCut->text.size() == RentValueMaxLength);

    // Blocks of a size taken from the first byte, as the game reads the file.
    const std::size_t block = size ? data[0] % 17 + 1 : 1;
    RentScanner pieces(true);
    for (std::size_t at = 0; at < size; at += block)
        pieces.Feed(bytes.substr(at, block));
    pieces.Finish();
    const RentReadResult& r = pieces.Result();
    FUZZ_CHECK(r.values == whole.values && r.lines == whole.lines);
    FUZZ_CHECK(r.byteOrderMark == whole.byteOrderMark);
    FUZZ_CHECK(SameNote(r.bad, whole.bad));
    FUZZ_CHECK(SameNote(r.firstCut, whole.firstCut));
    FUZZ_CHECK(r.extraCount == whole.extraCount && r.extraLine == whole.extraLine);
    FUZZ_CHECK(r.endMarkLine == whole.endMarkLine);

    // The game's own reading stops at the 240th value with the same values.
    RentScanner game(false);
    game.Feed(bytes);
    game.Finish();
    FUZZ_CHECK(game.Result().values == whole.values);
    FUZZ_CHECK(SameNote(game.Result().bad, whole.bad));

    // A byte-order mark before the text is skipped and changes nothing else.
    if (!bytes.starts_with(Utf8ByteOrderMark)) {
        const RentReadResult marked = ReadRentValues(std::string(Utf8ByteOrderMark) + std::string(bytes));
        FUZZ_CHECK(marked.byteOrderMark);
        FUZZ_CHECK(marked.values == whole.values && marked.lines == whole.lines);
        FUZZ_CHECK(SameNote(marked.bad, whole.bad) && SameNote(marked.firstCut, whole.firstCut));
        FUZZ_CHECK(marked.extraCount == whole.extraCount && marked.endMarkLine == whole.endMarkLine);
    }
    return 0;
}

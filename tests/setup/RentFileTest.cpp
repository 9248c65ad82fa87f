/*
 * Checks the rent file at three levels: LoadRentTable filling the game's table, ReadRentValues
 * reporting on a whole text, and RentScanner fed in pieces. The text holds 240 numbers, six for
 * each of 40 squares, between any separators. RentText writes such texts from Rent, whose values
 * depend on their position, so a skipped or shifted number is noticed.
 */
#include "DataFiles.h"
#include "IoError.h"
#include "RentFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vakora {
namespace {

using testing::TempFolder;

// Gives 5, -42, 79, -116 and so on: each position has its own value, every second one is negative,
// and none equals the 77 or 0 that the tests use as marks.
std::int32_t Rent(std::size_t i)
{
    const auto v = static_cast<std::int32_t>(i * 37 + 5);
    return i % 2 ? -v : v;
}

// The 240 rents written out, sep between values and a line break after
// every sixth when rowBreak is given.
std::string RentText(std::size_t count, const std::string& sep, const std::string& rowBreak = "")
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += std::to_string(Rent(i));
        out += (!rowBreak.empty() && i % 6 == 5) ? rowBreak : sep;
    }
    return out;
}

class RentFileTest : public ::testing::Test {
protected:
    TempFolder dir;
    GameState state;

    void SetUp() override
    {
        // Marks each cell as not yet written. A 77 left after loading means the cell was not
        // touched, a 0 that the file had no value for it.
        for (auto& row : state.RentTable)
            row.fill(77);
    }
    void Load(const std::string& bytes)
    {
        dir.Write("huur.txt", bytes);
        LoadRentTable(state, dir.Folder());
    }
    // Rows count from 1 and columns from 0: value 6 is the first of row 2, and value 239 is
    // RentTable[40][5].
    std::int32_t At(std::size_t i) const { return state.RentTable[static_cast<int>(i / 6) + 1][i % 6]; }
};

TEST_F(RentFileTest, AnyLayoutOfSeparators)
{
    // Any byte up to the blank separates values, control characters and the zero byte included.
    // That string is given its length, as it begins with a zero byte.
    const std::string layouts[] = {
        RentText(240, " "),
        RentText(240, "\t", "\n"),
        "\n\n  \t" + RentText(240, "\t", "\r\n"),
        RentText(240, std::string("\0\x01\x1F \x0B", 5)),
        RentText(240, "\n\n\n"),
        std::string(70000, ' ') + RentText(240, " "), // a value across the read blocks
    };
    for (const auto& text : layouts) {
        Load(text);
        for (std::size_t i = 0; i < RentValueCount; ++i)
            ASSERT_EQ(At(i), Rent(i)) << "value " << i << " of layout starting \"" << text.substr(0, 10) << '"';
    }
}

TEST_F(RentFileTest, ShortFileLeavesZeros)
{
    // One value short: the last cell must become 0 and not keep its 77.
    Load(RentText(239, " "));
    EXPECT_EQ(At(238), Rent(238));
    EXPECT_EQ(state.RentTable[40][5], 0);

    Load("");
    for (std::size_t i = 0; i < RentValueCount; ++i)
        ASSERT_EQ(At(i), 0);
}

TEST_F(RentFileTest, BadValueStopsWithSquaresBeforeStored)
{
    try {
        // The seventh value is bad. Row 1 was complete by then and is stored, while everything
        // from row 2 on keeps its 77.
        Load("1 2 3 4 5 6 12, 8 9\n" + RentText(240, " "));
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.Code(), 106);
        EXPECT_STREQ(e.what(), "Invalid numeric input");
    }
    for (std::size_t h = 0; h < 6; ++h)
        EXPECT_EQ(state.RentTable[1][h], static_cast<std::int32_t>(h + 1));
    for (std::size_t i = 6; i < RentValueCount; ++i)
        ASSERT_EQ(At(i), 77);
}

TEST_F(RentFileTest, EndMarkEndsText)
{
    // The byte 1A ends the text, so neither the numbers nor the word after it are looked at. The
    // cells from value 100 on are 0, as in a short file.
    Load(RentText(100, " ") + "\x1A" + RentText(240, " ") + " garbage");
    EXPECT_EQ(At(99), Rent(99));
    for (std::size_t i = 100; i < RentValueCount; ++i)
        ASSERT_EQ(At(i), 0);
}

TEST_F(RentFileTest, ValuesAfterThe240thAreNotRead)
{
    // RentText ends with a separator, so "12," is a value of its own. As the 241st it is beyond
    // the table and raises no error.
    Load(RentText(240, " ") + "12, 1.5 garbage");
    EXPECT_EQ(state.RentTable[40][5], Rent(239));
}

TEST_F(RentFileTest, FileErrors)
{
    try {
        LoadRentTable(state, dir.Folder());
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.Code(), 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
    // A folder of that name can be found but not read as a file, hence another code than for a
    // missing one.
    std::filesystem::create_directory(dir.Path("huur.txt"));
    try {
        LoadRentTable(state, dir.Folder());
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.Code(), 5);
    }
    EXPECT_EQ(state.RentTable[1][0], 77);
}

TEST(ReadRentValuesTest, HexadecimalValues)
{
    const RentReadResult r = ReadRentValues("$1F4 0x1F4 -x10 $FFFFFFFF");
    EXPECT_EQ(r.values, (std::vector<std::int32_t>{500, 500, -16, -1}));
    EXPECT_FALSE(r.bad);
}

TEST(ReadRentValuesTest, LongRunIsCutAfter32)
{
    // The run of 40 digits is cut after 32, which gives 123, and the remaining eight are read as a
    // separate value, 456.
    const std::string run40 = "00000000000000000000000000000123" "00000456";
    const RentReadResult r = ReadRentValues("7\n8 " + run40 + " 9");
    EXPECT_EQ(r.values, (std::vector<std::int32_t>{7, 8, 123, 456, 9}));
    EXPECT_EQ(r.lines, (std::vector<std::size_t>{1, 2, 2, 2, 2}));
    ASSERT_TRUE(r.firstCut);
    // Values are counted from 0 and lines from 1.
    EXPECT_EQ(r.firstCut->index, 2u);
    EXPECT_EQ(r.firstCut->line, 2u);
    EXPECT_EQ(r.firstCut->text, run40.substr(0, 32));
}

TEST(ReadRentValuesTest, ReportsFirstBadValue)
{
    // The index is also the number of good values before the bad one, and \r\n counts as one line
    // end. The 33 nines are cut to 32 first, and that piece is then too large.
    const struct {
        std::string text;
        std::size_t index;
        std::size_t line;
        std::string bad;
    } cases[] = {
        {"1 2 3 4 5 6 12, 8", 6, 1, "12,"},
        {"1\r\n2\r\n1.5 x", 2, 3, "1.5"},
        {"1 2147483648", 1, 1, "2147483648"},
        {"\n\n$", 0, 3, "$"},
        {"1 \xFF\xFE", 1, 1, "\xFF\xFE"},
        {"1 2\x7F", 1, 1, "2\x7F"},
        {std::string(33, '9'), 0, 1, std::string(32, '9')},
    };
    for (const auto& c : cases) {
        const RentReadResult r = ReadRentValues(c.text);
        ASSERT_TRUE(r.bad) << c.text;
        EXPECT_EQ(r.bad->index, c.index) << c.text;
        EXPECT_EQ(r.bad->line, c.line) << c.text;
        EXPECT_EQ(r.bad->text, c.bad) << c.text;
        EXPECT_EQ(r.values.size(), c.index) << c.text;
    }
}

TEST(ReadRentValuesTest, CountsWhatLiesBeyond)
{
    RentReadResult r = ReadRentValues(RentText(240, "\n") + "abc 5\n\x1A" "7");
    EXPECT_EQ(r.values.size(), 240u);
    EXPECT_FALSE(r.bad); // extra values are not checked
    EXPECT_EQ(r.extraCount, 2u);
    EXPECT_EQ(r.extraLine, 241u);
    EXPECT_EQ(r.endMarkLine, 242u);

    r = ReadRentValues(RentText(240, " "));
    EXPECT_EQ(r.extraCount, 0u);
    EXPECT_EQ(r.endMarkLine, 0u);
}

// Only a whole mark, and only at the very start, is skipped.
TEST(ReadRentValuesTest, ByteOrderMarkAtTheStart)
{
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        std::string text;
        bool skipped;
        std::vector<std::int32_t> values;
        std::string bad;
    } cases[] = {
        {mark + "5 6\r\n7", true, {5, 6, 7}, ""},
        {mark, true, {}, ""},
        {mark + "\x1A" "5", true, {}, ""},
        {" " + mark + "5", false, {}, mark + "5"},
        {"5 " + mark, false, {5}, mark},
        {mark + mark + "5", true, {}, mark + "5"},
        {"\xEF\xBB" "5", false, {}, "\xEF\xBB" "5"},
        {"\xEF\xBB", false, {}, "\xEF\xBB"},
        {"\xEF 5", false, {}, "\xEF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        const RentReadResult r = ReadRentValues(c.text);
        EXPECT_EQ(r.byteOrderMark, c.skipped);
        EXPECT_EQ(r.values, c.values);
        // A second mark, one behind a blank or only part of one is ordinary text, and so becomes a
        // bad value.
        EXPECT_EQ(r.bad ? r.bad->text : "", c.bad);
        if (r.bad) {
            EXPECT_EQ(r.bad->line, 1u);
        }
    }
}

// The game reads the file in blocks; where a block ends must not matter.
TEST(RentScannerTest, BlockBoundariesDoNotMatter)
{
    // The long run has 71 digits and is cut into 32, 32 and 7, giving 0, 0 and 5. The last text
    // holds an incomplete mark, whose first bytes must not be lost while the scanner waits for the
    // rest.
    const std::string texts[] = {
        "1 2 " + std::string(70, '0') + "5 $1F4\n\n-3",
        RentText(240, "\t", "\r\n") + "extra 1",
        "1 2 3 1.5 4",
        "4 5\x1A 6",
        "\xEF\xBB\xBF" "1 2",
        "\xEF\xBB" "1 2",
    };
    for (const auto& text : texts) {
        const RentReadResult whole = ReadRentValues(text);
        RentScanner scanner(true);
        // One byte at a time puts a block end at every possible place, inside numbers, \r\n pairs
        // and the byte-order mark.
        for (char c : text)
            scanner.Feed(std::string_view(&c, 1));
        // Needed for a text such as the first, where no separator follows the last value to
        // complete it.
        scanner.Finish();
        const RentReadResult& bytes = scanner.Result();
        EXPECT_EQ(bytes.values, whole.values) << text;
        EXPECT_EQ(bytes.bad.has_value(), whole.bad.has_value()) << text;
        EXPECT_EQ(bytes.firstCut.has_value(), whole.firstCut.has_value()) << text;
        EXPECT_EQ(bytes.extraCount, whole.extraCount) << text;
        EXPECT_EQ(bytes.endMarkLine, whole.endMarkLine) << text;
        EXPECT_EQ(bytes.byteOrderMark, whole.byteOrderMark) << text;
    }
}

} // namespace
} // namespace vakora

/*
 * Checks reading an ini text into sections and entries, and writing one value back into such a
 * text. The reading tests parse a literal and ask for strings, integers, line numbers, the cut of
 * long values and the conversion of 8-bit text to UTF-8. The writing tests compare whole texts
 * before and after WithIniValue. The last test joins both halves: it writes, parses again and
 * checks that the new value reads back and that the other entries read as before.
 */
#include "IniDocument.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vakora {
namespace {

const char* const Sample =
    "; settings\n"
    "loose=1\n"
    "[Names]\n"
    "  Name1 =\t Kalverstraat  \n"
    "name2=Dam  plein\n"
    "NAME1=second\n"
    "empty=\n"
    "blank = \t \n"
    "  ;name3=commented\n"
    "no equals sign\n"
    "=no key\n"
    "[ values ] trailing text\n"
    "street1=600\n"
    "street2=$1F4\n"
    "street3=12a\n"
    "street4=\n"
    "[names]\n"
    "name4=later section\n";

TEST(IniDocumentTest, ReadsStrings)
{
    const IniDocument doc = IniDocument::Parse(Sample);
    const struct {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"names", "name1", "Kalverstraat"}, // any case, blanks and tab around dropped
        {"NAMES", "NAME1", "Kalverstraat"}, // first of two keys wins
        {"names", "name2", "Dam  plein"},   // blanks inside kept
        {"names", "empty", ""},             // present but empty: not the default
        {"names", "blank", ""},
        {"names", "name3", "default"},      // comment
        {"names", "name4", "default"},      // only the first [names] counts
        {"names", "loose", "default"},      // above every header
        {"VALUES", "street1", "600"},       // blanks inside the brackets dropped
        {"other", "name1", "default"},
        {"names", "missing", "default"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc.ReadString(c.section, c.key, "default"), c.expected) << c.section << "/" << c.key;
}

TEST(IniDocumentTest, ReadsIntegers)
{
    // The default is -1, a number the sample does not hold, so a fallback cannot be mistaken for a
    // value that was read.
    const IniDocument doc = IniDocument::Parse(Sample);
    EXPECT_EQ(doc.ReadInteger("values", "street1", -1), 600);
    EXPECT_EQ(doc.ReadInteger("values", "street2", -1), 500);
    EXPECT_EQ(doc.ReadInteger("values", "street3", -1), -1); // not in the integer form
    EXPECT_EQ(doc.ReadInteger("values", "street4", -1), -1); // empty
    EXPECT_EQ(doc.ReadInteger("values", "street5", -1), -1); // missing
}

TEST(IniDocumentTest, TellsLinesForReports)
{
    const IniDocument doc = IniDocument::Parse(Sample);
    // The second [names] is kept as a section of its own, which makes three, although lookups by
    // name stop at the first.
    ASSERT_EQ(doc.Sections().size(), 3u);
    EXPECT_EQ(doc.Sections()[1].line, 12u);
    EXPECT_EQ(doc.Find("names", "name2")->line, 5u);
    EXPECT_EQ(doc.Find("values", "street4")->line, 16u);
    ASSERT_EQ(doc.LooseEntries().size(), 1u);
    EXPECT_EQ(doc.LooseEntries()[0].line, 2u);
    EXPECT_EQ(doc.StrayLines(), (std::vector<std::size_t>{10, 11}));
}

TEST(IniDocumentTest, CrLfAndLoneEndings)
{
    const IniDocument doc = IniDocument::Parse("[a]\r\nk=v \r\nj=w\r\n\r\n[b]\r\nx=\xE9t\xE9\r");
    EXPECT_EQ(doc.ReadString("a", "k", "-"), "v");
    EXPECT_EQ(doc.ReadString("a", "j", "-"), "w");
    EXPECT_EQ(doc.ReadString("b", "x", "-"), "\xC3\xA9t\xC3\xA9"); // Windows-1252 "été", as UTF-8
    EXPECT_EQ(doc.Find("b", "x")->line, 6u);
}

TEST(IniDocumentTest, CutsLongValuesAt2047)
{
    const std::string exact(2047, 'a');
    const std::string longer = std::string(2047, 'b') + "cdef";
    // The blanks around the longer value are dropped before the limit is applied. Were the two in
    // front counted, just 2045 of the b's would be left.
    const IniDocument doc = IniDocument::Parse("[s]\nexact=" + exact + "\nlonger=  " + longer + "  \n");
    EXPECT_EQ(doc.ReadString("s", "exact", ""), exact);
    EXPECT_FALSE(doc.Find("s", "exact")->cut);
    EXPECT_EQ(doc.ReadString("s", "longer", ""), std::string(2047, 'b'));
    EXPECT_TRUE(doc.Find("s", "longer")->cut);
}

// Valid UTF-8 reads as it is; anything else is taken for Windows-1252.
TEST(IniDocumentTest, ValuesThatAreNotUtf8ReadAsWindows1252)
{
    // One invalid sequence turns the whole value into Windows-1252, byte by byte. The surrogate ED
    // A0 80 thus becomes three characters: U+00ED, U+00A0 and the euro sign, which is byte 80 in
    // that code page. Bytes the code page leaves free, such as 81 and 90, become the code point of
    // the same number.
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
        bool windows1252;
    } cases[] = {
        {"plain", "Dam", "Dam", false},
        {"utf-8", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", false},
        {"latin letter", "Caf\xE9", "Caf\xC3\xA9", true},
        {"the code page's own", "\x80 \x93x\x94 \x85\x9F", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xE2\x80\xA6\xC5\xB8", true},
        {"byte the code page leaves free", "a\x81", "a\xC2\x81", true},
        {"overlong", "\xC0\xAF", "\xC3\x80\xC2\xAF", true},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", true},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC", true},
        {"sequence open at the end", "Caf\xC3", "Caf\xC3\x83", true},
        {"one stray byte decides for the whole value", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IniDocument doc = IniDocument::Parse("[s]\r\nk= " + c.bytes + " \r\n");
        ASSERT_NE(doc.Find("s", "k"), nullptr);
        EXPECT_EQ(doc.Find("s", "k")->value, c.text);
        EXPECT_EQ(doc.Find("s", "k")->windows1252, c.windows1252);
    }
}

TEST(IniDocumentTest, TheCutNeverSplitsACharacter)
{
    // 2045 leaves room for two more bytes. A two-byte letter ends at 2047 and fits; with one more
    // 'a' before it, it would end at 2048 and is dropped whole, leaving 2046. The three-byte sign
    // would also end at 2048, so 2045 remain.
    const std::string a2045(2045, 'a');
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
        bool cut;
    } cases[] = {
        {"two-byte letter fits exactly", a2045 + "\xC3\xA9", a2045 + "\xC3\xA9", false},
        {"two-byte letter across the cut", a2045 + "a\xC3\xA9", a2045 + "a", true},
        {"three-byte sign across the cut", a2045 + "\xE2\x82\xAC", a2045, true},
        // One byte a character: the cut keeps 2047 of them, more bytes as UTF-8.
        {"8-bit letters", a2045 + "\xE9\xE9\xE9", a2045 + "\xC3\xA9\xC3\xA9", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IniDocument doc = IniDocument::Parse("[s]\nk=" + c.bytes + "\n");
        const IniDocument::Entry* e = doc.Find("s", "k");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->value, c.text);
        EXPECT_EQ(e->cut, c.cut);
    }
}

TEST(IniDocumentTest, SkipsAByteOrderMarkAtTheStartOnly)
{
    const IniDocument marked = IniDocument::Parse("\xEF\xBB\xBF[names]\r\nname1=Af-veld\r\n");
    EXPECT_TRUE(marked.HasByteOrderMark());
    EXPECT_EQ(marked.ReadString("names", "name1", "foutmelding"), "Af-veld");
    EXPECT_EQ(marked.Sections().at(0).line, 1u);
    EXPECT_TRUE(marked.StrayLines().empty());

    // Anywhere else it is part of the line, as it always was.
    const IniDocument later = IniDocument::Parse("\n\xEF\xBB\xBF[names]\nname1=Af-veld\n");
    EXPECT_FALSE(later.HasByteOrderMark());
    EXPECT_EQ(later.ReadString("names", "name1", "foutmelding"), "foutmelding");
    // With the mark in front, the line does not begin with a bracket and is no header. The key
    // below it therefore belongs to no section, and the read above gives the default.
    EXPECT_EQ(later.StrayLines(), (std::vector<std::size_t>{2}));
}

// One edit: the text before, the section, key and value to write, and the exact text expected
// after. The name also becomes part of the test's name, where GoogleTest allows only letters,
// digits and underscores, without blanks.
struct WriteCase {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    std::string value;
    std::string after;
};

// Shows a case by its name in failure output, in place of a dump of the struct.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class WithIniValueTest : public ::testing::TestWithParam<WriteCase> {};

// Compares the complete text and not just the value, so a changed blank, line break or comment
// elsewhere fails as well.
TEST_P(WithIniValueTest, PlacesValue)
{
    const auto& c = GetParam();
    EXPECT_EQ(WithIniValue(c.before, c.section, c.key, c.value), c.after);
}

// An existing key keeps its spelling and the blanks around its value. A new key goes right after
// the last key of the first matching section, before any blank lines or comments that follow; a
// new section goes at the end. Added lines use the line ending the text already has, or LF in an
// empty text, and an unfinished last line is completed first. Control characters are removed from
// values, so a line break inside one cannot start a new key or section.
INSTANTIATE_TEST_SUITE_P(Cases, WithIniValueTest, ::testing::Values(
    WriteCase{"ReplacesInPlace", "[a]\nk=1\nj=2\n", "A", "K", "9", "[a]\nk=9\nj=2\n"},
    WriteCase{"KeepsSpellingAndBlanks", "[A]\r\n  Key =  old  \r\n", "a", "KEY", "new",
              "[A]\r\n  Key =  new  \r\n"},
    WriteCase{"FillsEmptyValue", "[a]\nk=\n", "a", "k", "1", "[a]\nk=1\n"},
    WriteCase{"ReplacesLongValueWhole", "[a]\nk=" + std::string(3000, 'x') + "\n", "a", "k", "y",
              "[a]\nk=y\n"},
    WriteCase{"AppendsAfterLastKey", "[a]\nk=1\n\n; next\n[b]\nx=1\n", "a", "j", "2",
              "[a]\nk=1\nj=2\n\n; next\n[b]\nx=1\n"},
    WriteCase{"SectionWithoutKeys", "[a]\n[b]\n", "a", "k", "1", "[a]\nk=1\n[b]\n"},
    WriteCase{"FirstOfTwoSections", "[a]\nk=1\n[a]\nj=1\n", "a", "j", "2", "[a]\nk=1\nj=2\n[a]\nj=1\n"},
    WriteCase{"NewSection", "; top\n[a]\nk=1\n", "b", "k", "2", "; top\n[a]\nk=1\n[b]\nk=2\n"},
    WriteCase{"EmptyText", "", "Players", "Players", "4", "[Players]\nPlayers=4\n"},
    WriteCase{"NoFinalBreak", "[a]\nk=1", "a", "j", "2", "[a]\nk=1\nj=2\n"},
    WriteCase{"HeaderWithoutBreak", "[a]", "a", "j", "2", "[a]\nj=2\n"},
    WriteCase{"CrLfNewSection", "[a]\r\nk=1\r\n", "b", "k", "2", "[a]\r\nk=1\r\n[b]\r\nk=2\r\n"},
    WriteCase{"LoneCrAtEnd", "[a]\r\nk=1\r", "a", "j", "2", "[a]\r\nk=1\r\nj=2\r\n"},
    WriteCase{"StripsControlsFromValue", "[p]\nn=1\n", "p", "name", "Bob\n[Players]\r\nPlayers=9\t\x7f",
              "[p]\nn=1\nname=Bob[Players]Players=9\n"},
    WriteCase{"CleansNames", "", " [Sec\n]", " ;key=\t", "v", "[Sec]\nkey=v\n"},
    WriteCase{"KeepsByteOrderMark", "\xEF\xBB\xBF[a]\r\nk=1\r\n", "a", "k", "9", "\xEF\xBB\xBF[a]\r\nk=9\r\n"},
    WriteCase{"ByteOrderMarkAlone", "\xEF\xBB\xBF", "a", "k", "1", "\xEF\xBB\xBF[a]\nk=1\n"},
    WriteCase{"KeepsOtherEightBitValues", "[p]\nname1=Caf\xE9\nname2=x\n", "p", "name2", "Ren\xC3\xA9",
              "[p]\nname1=Caf\xE9\nname2=Ren\xC3\xA9\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Brackets, semicolons and line breaks are stripped from names, as the cleaning case above shows.
// If nothing is left there is no name to write under, and the call throws instead of producing a
// line that could not be read back.
TEST(WithIniValueTest, RefusesNamesThatCleanToNothing)
{
    EXPECT_THROW(WithIniValue("", "[]", "k", "v"), std::invalid_argument);
    EXPECT_THROW(WithIniValue("", "s", "\n;", "v"), std::invalid_argument);
}

// Whatever the text and the value, the written key reads back as written and
// no other key or section changes.
TEST(WithIniValueTest, ChangesNothingElse)
{
    // Awkward texts on purpose: empty, no final line break, a section repeated in other case, an
    // unclosed header, a key above every section, stray control characters, and a byte order mark
    // with mixed encodings.
    const std::string texts[] = {
        "",
        Sample,
        "[a]\r\nk=1\r\n[b]\r\nk=2",
        "[a]\nk=1\n[A]\nk=2\nj=3\n[b",
        "x=1\n[a]\n\n\n",
        "[a]\nk=v\r\r\n\x1A\n[b]\nj=\x01\n",
        "\xEF\xBB\xBF[a]\r\nk=Caf\xE9\r\n[b]\r\nj=Caf\xC3\xA9",
    };
    const std::string values[] = {"", "  padded  ", "two\nlines\n[a]\nk=evil", std::string(2100, 'z')};
    // These cover replacing a key, adding one to a section, and adding a section. No text has a
    // "fresh" section, so that pair makes a new one each time.
    const char* keys[][2] = {{"a", "k"}, {"A", "new"}, {"b", "j"}, {"names", "name2"}, {"fresh", "k"}};

    // 7 texts, 4 values and 5 keys give 140 combinations, so the trace below has to say which one
    // failed.
    for (const auto& text : texts)
        for (const auto& value : values)
            for (const auto& key : keys) {
                const IniDocument before = IniDocument::Parse(text);
                const IniDocument after = IniDocument::Parse(WithIniValue(text, key[0], key[1], value));
                SCOPED_TRACE("text \"" + text.substr(0, 40) + "\" key " + key[0] + "/" + key[1]);

                std::string expected = CleanValue(value);
                // Reading drops the blanks around a value, so the expected text is trimmed the
                // same way. For an empty value find_last_not_of gives npos, and npos + 1 wraps to
                // 0, which leaves an empty string.
                expected = expected.substr(0, expected.find_last_not_of(' ') + 1);
                // Without std::min an empty value would pass npos to substr, which throws when the
                // start lies past the end. "  padded" starts at 2 and becomes "padded".
                expected = expected.substr(std::min(expected.find_first_not_of(' '), expected.size()));
                // The limit comes last, after cleaning and trimming, in the order the reader
                // works: of the 2100 z's, 2047 come back.
                EXPECT_EQ(after.ReadString(key[0], key[1], "<none>"), expected.substr(0, 2047));

                for (const auto& section : before.Sections())
                    for (const auto& entry : section.entries) {
                        // Skips the written key in every section of that name, not just the first.
                        // A lookup for [A] k lands in the earlier [a], whose value has just
                        // changed.
                        if (SameName(section.name, key[0]) && SameName(entry.key, key[1]))
                            continue;
                        EXPECT_EQ(after.ReadString(section.name, entry.key, "<none>"),
                                  before.ReadString(section.name, entry.key, "<none>"));
                    }
                // The count rises by one only when the section was not there before. This also
                // catches a value that manages to open a section of its own, such as the one
                // containing [a].
                EXPECT_EQ(after.Sections().size(), before.Sections().size() + (before.FindSection(key[0]) ? 0 : 1));
            }
}

} // namespace
} // namespace vakora

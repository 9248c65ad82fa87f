/*
 * Runs ParseInteger over tables of texts, each paired with the number it must give or with nullopt
 * when it is no integer. One parameterised test serves three tables: decimal, hexadecimal and
 * texts to be refused. A new case needs only a line in the fitting table.
 */
#include "IntegerForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace vakora {
namespace {

struct IntegerCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

// GoogleTest finds this by its name and argument type, and a failing case then shows its text in
// quotes instead of raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class IntegerFormTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerFormTest, Parses)
{
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().expected);
}

// Leading zeros do not count towards the size. Just past either end of the 32-bit range gives
// nothing rather than a wrapped number: 4294967296 would wrap to 0.
INSTANTIATE_TEST_SUITE_P(Decimal, IntegerFormTest, ::testing::Values(
    IntegerCase{"0", 0},
    IntegerCase{"42", 42},
    IntegerCase{"+42", 42},
    IntegerCase{"-42", -42},
    IntegerCase{"-0", 0},
    IntegerCase{"007", 7},
    IntegerCase{"00000000000000000000000000000123", 123},
    IntegerCase{"2147483647", 2147483647},
    IntegerCase{"-2147483648", -2147483647 - 1},
    IntegerCase{"2147483648", std::nullopt},
    IntegerCase{"-2147483649", std::nullopt},
    IntegerCase{"4294967296", std::nullopt},
    IntegerCase{"99999999999999999999", std::nullopt}));

// Hexadecimal digits give a 32-bit pattern, so $FFFFFFFF is -1. A sign is applied after that:
// -$FFFFFFFF is 1, and -$80000000 stays the smallest integer. A ninth significant digit is
// refused.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, IntegerFormTest, ::testing::Values(
    IntegerCase{"$1F4", 500},
    IntegerCase{"0x1F4", 500},
    IntegerCase{"0X1f4", 500},
    IntegerCase{"x1f4", 500},
    IntegerCase{"X1F4", 500},
    IntegerCase{"-$1F4", -500},
    IntegerCase{"+0x10", 16},
    IntegerCase{"$0", 0},
    IntegerCase{"$7FFFFFFF", 2147483647},
    IntegerCase{"$FFFFFFFF", -1},
    IntegerCase{"$80000000", -2147483647 - 1},
    IntegerCase{"-$80000000", -2147483647 - 1},
    IntegerCase{"-$FFFFFFFF", 1},
    IntegerCase{"$000000000001", 1},
    IntegerCase{"0x00000000FFFFFFFF", -1},
    IntegerCase{"$100000000", std::nullopt},
    IntegerCase{"$123456789", std::nullopt}));

// The whole text must be used up, with at most one sign, before the prefix, and no blanks. The
// case with a zero byte passes its length, as a plain literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(NotInteger, IntegerFormTest, ::testing::Values(
    IntegerCase{"", std::nullopt},
    IntegerCase{"+", std::nullopt},
    IntegerCase{"-", std::nullopt},
    IntegerCase{"$", std::nullopt},
    IntegerCase{"0x", std::nullopt},
    IntegerCase{"X", std::nullopt},
    IntegerCase{"-0x", std::nullopt},
    IntegerCase{"12,", std::nullopt},
    IntegerCase{"1.5", std::nullopt},
    IntegerCase{"1e3", std::nullopt},
    IntegerCase{"12a", std::nullopt},
    IntegerCase{" 1", std::nullopt},
    IntegerCase{"1 ", std::nullopt},
    IntegerCase{"1 2", std::nullopt},
    IntegerCase{"- 1", std::nullopt},
    IntegerCase{"+-1", std::nullopt},
    IntegerCase{"--1", std::nullopt},
    IntegerCase{"$-1", std::nullopt},
    IntegerCase{"0x$1", std::nullopt},
    IntegerCase{"0xx1", std::nullopt},
    IntegerCase{"$G", std::nullopt},
    IntegerCase{"$1F4h", std::nullopt},
    IntegerCase{"0b101", std::nullopt},
    IntegerCase{std::string("1\0", 2), std::nullopt},
    IntegerCase{"\xD9\xA3", std::nullopt}));

} // namespace
} // namespace vakora

// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/NumberText.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

namespace zelvano {
namespace {

std::string InvalidMessage(std::string_view text)
{
    std::string message = "'";
    message.append(text).append("' ist kein gültiger Integerwert");
    return message;
}

struct ParseCase {
    std::string_view text;
    std::optional<std::int32_t> value; // nullopt: the text is invalid
};

constexpr ParseCase kParseCases[] = {
    // decimal, signs and leading zeros
    {"16", 16},
    {"0", 0},
    {"-0", 0},
    {"+16", 16},
    {"-16", -16},
    {"0010", 10},
    {"-007", -7},
    {"000000000000000000002147483647", INT32_MAX},
    // runs of one to nine digits, too few to overflow; '/' and ':' just outside '0'..'9', and bytes
    // with the high bit set, below '0' where char is signed
    {"7", 7},
    {"12", 12},
    {"123", 123},
    {"1234", 1234},
    {"12345678", 12345678},
    {"99999999", 99999999},
    {"123456789", 123456789},
    {"999999999", 999999999},
    {"9999999/", std::nullopt},
    {"/9999999", std::nullopt},
    {"9999:999", std::nullopt},
    {"12\xB0", std::nullopt},
    {"1234567\xFF", std::nullopt},
    // leading blanks only, and only spaces
    {"  16", 16},
    {" -16", -16},
    {" $10", 16},
    {"16 ", std::nullopt},
    {"\t16", std::nullopt},
    {"\n16", std::nullopt},
    {"\xA0"
     "16",
     std::nullopt},
    {"", std::nullopt},
    {"   ", std::nullopt},
    // a sign takes decimal digits directly
    {"- 16", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"-$10", std::nullopt},
    {"-0x10", std::nullopt},
    {"+$10", std::nullopt},
    {"-x1", std::nullopt},
    // hexadecimal prefixes
    {"$10", 16},
    {"x10", 16},
    {"X10", 16},
    {"0x10", 16},
    {"0X10", 16},
    {"$ff", 255},
    {"$FF", 255},
    {"$aBcDeF", 0xABCDEF},
    {"$0", 0},
    {"0x0", 0},
    {"$", std::nullopt},
    {"x", std::nullopt},
    {"X", std::nullopt},
    {"0x", std::nullopt},
    {"00x10", std::nullopt},
    {"0$10", std::nullopt},
    {"$$10", std::nullopt},
    {"0xx1", std::nullopt},
    {"$ 10", std::nullopt},
    {"$10 ", std::nullopt},
    {"$fg", std::nullopt},
    {"$G", std::nullopt},
    {"16h", std::nullopt},
    // decimal range: the limit and one past it on both sides
    {"2147483647", INT32_MAX},
    {"2147483648", std::nullopt},
    {"+2147483647", INT32_MAX},
    {"+2147483648", std::nullopt},
    {"-2147483648", INT32_MIN},
    {"-2147483649", std::nullopt},
    {"-0002147483648", INT32_MIN},
    {"4294967295", std::nullopt},
    {"4294967296", std::nullopt},
    {"21474836470", std::nullopt},
    {"99999999999999999999", std::nullopt},
    // hexadecimal range: every 32-bit pattern, then one digit too many
    {"$7FFFFFFF", INT32_MAX},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"0xFFFFFFFF", -1},
    {"$0000000FF", 255},
    {"$00000000FFFFFFFF", -1},
    {"$100000000", std::nullopt},
    {"$FFFFFFFF0", std::nullopt},
    {"$10000000000000000", std::nullopt},
    // not integers at all
    {"1e3", std::nullopt},
    {"12a", std::nullopt},
    {"1_000", std::nullopt},
    {"1.5", std::nullopt},
    {"1,5", std::nullopt},
    {"abc", std::nullopt},
    {"1 000", std::nullopt},
    {"\xEF\xBC\x91", std::nullopt}, // FULLWIDTH DIGIT ONE
    {std::string_view("1\0"
                      "2",
                      3),
     std::nullopt},
};

TEST(ParseIntegerTextTest, AcceptsExactlyTheIntegerTexts)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(testing::Message() << "text: \"" << c.text << "\" (" << c.text.size() << " bytes)");
        if (c.value) {
            EXPECT_EQ(ParseIntegerText(c.text), *c.value);
        } else {
            try {
                const std::int32_t value = ParseIntegerText(c.text);
                ADD_FAILURE() << "accepted as " << value;
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), InvalidMessage(c.text));
            }
        }
    }
}

TEST(ParseIntegerTextTest, MessageQuotesTheTextLiterally)
{
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {"abc", "'abc' ist kein gültiger Integerwert"},
        {"  x", "'  x' ist kein gültiger Integerwert"},
        {"50%", "'50%' ist kein gültiger Integerwert"},
        {"%s%n%d", "'%s%n%d' ist kein gültiger Integerwert"},
        {"", "'' ist kein gültiger Integerwert"},
        {"'quoted'", "''quoted'' ist kein gültiger Integerwert"},
        {"Binär", "'Binär' ist kein gültiger Integerwert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "text: \"" << c.text << "\"");
        try {
            ParseIntegerText(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_STREQ(e.what(), std::string(c.message).c_str());
        }
    }
}

TEST(ParseIntegerTextTest, MessageKeepsLongTextsWhole)
{
    const std::string text = std::string(1'000'000, '7') + " ";
    try {
        ParseIntegerText(text);
        FAIL() << "accepted";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), InvalidMessage(text));
    }
}

TEST(ParseIntegerTextTest, MessageKeepsEmbeddedNulBytes)
{
    const std::string_view text("1\0x", 3);
    try {
        ParseIntegerText(text);
        FAIL() << "accepted";
    } catch (const Exception& e) { // callers may catch the base
        EXPECT_EQ(e.Message(), InvalidMessage(text));
        EXPECT_EQ(e.Message().size(), text.size() + 33);
    }
}

TEST(ParseIntegerTextTest, AcceptsTextWithoutTerminator)
{
    // A view into a longer buffer: nothing past its end may be read.
    const std::string buffer = "1234567";
    EXPECT_EQ(ParseIntegerText(std::string_view(buffer).substr(0, 3)), 123);
    EXPECT_EQ(ParseIntegerText(std::string_view("$FF", 2)), 15);
    EXPECT_EQ(ParseIntegerText(std::string_view("0x", 1)), 0);
}

struct FormatCase {
    std::int32_t value;
    std::string_view hex5;
    std::string_view binary;
};

constexpr FormatCase kFormatCases[] = {
    {0, "00000", "00000000000000000000000000000000"},
    {1, "00001", "00000000000000000000000000000001"},
    {16, "00010", "00000000000000000000000000010000"},
    {255, "000FF", "00000000000000000000000011111111"},
    {0xFFFFF, "FFFFF", "00000000000011111111111111111111"},
    {0x100000, "100000", "00000000000100000000000000000000"},
    {0xABCDEF, "ABCDEF", "00000000101010111100110111101111"},
    {0x12345678, "12345678", "00010010001101000101011001111000"},
    {INT32_MAX, "7FFFFFFF", "01111111111111111111111111111111"},
    {INT32_MIN, "80000000", "10000000000000000000000000000000"},
    {-16, "FFFFFFF0", "11111111111111111111111111110000"},
    {-1, "FFFFFFFF", "11111111111111111111111111111111"},
    {static_cast<std::int32_t>(0xA5C3F00Fu), "A5C3F00F", "10100101110000111111000000001111"},
};

TEST(FormatTextTest, HexWithFiveDigitsAndBinary)
{
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(testing::Message() << "value: " << c.value);
        EXPECT_EQ(FormatHexText(c.value, 5), c.hex5);
        EXPECT_EQ(FormatBinaryText(c.value), c.binary);
    }
}

TEST(FormatTextTest, HexPadsToMinDigits)
{
    const struct {
        std::int32_t value;
        int minDigits;
        std::string_view hex;
    } cases[] = {
        {0, 0, "0"},
        {0, 1, "0"},
        {0, -1, "0"},
        {0, INT_MIN, "0"},
        {0, 2, "00"},
        {255, 0, "FF"},
        {255, 2, "FF"},
        {255, 3, "0FF"},
        {-1, 8, "FFFFFFFF"},
        {-1, 9, "0FFFFFFFF"},
        {-1, -100, "FFFFFFFF"},
        {0x1000, 4, "1000"},
        {0x1000, 5, "01000"},
        {0x7, 12, "000000000007"},
        {INT32_MIN, 16, "0000000080000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value: " << c.value << ", minDigits: " << c.minDigits);
        EXPECT_EQ(FormatHexText(c.value, c.minDigits), c.hex);
    }
}

TEST(FormatTextTest, HexPadsToLargeWidths)
{
    const std::string text = FormatHexText(0xAB, 100'000);
    ASSERT_EQ(text.size(), 100'000u);
    EXPECT_EQ(text.find_first_not_of('0'), 100'000u - 2);
    EXPECT_EQ(text.substr(100'000 - 2), "AB");
}

} // namespace
} // namespace zelvano

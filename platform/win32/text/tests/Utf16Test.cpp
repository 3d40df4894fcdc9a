// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/text/Utf16.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace zelvano {
namespace {

std::string Hex(const std::wstring& text)
{
    std::string out;
    for (const wchar_t unit : text) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(unit) & 0xFFFF);
        out += buffer;
    }
    return out;
}

// Each text a field can hold comes back unchanged through UTF-8, the lone surrogates of a paste included.
TEST(Utf16Test, RoundTripKeepsEveryText)
{
    struct Case {
        std::wstring text;
        std::string utf8;
    };
    const Case cases[] = {
        {L"", ""},
        {L"16", "16"},
        {L"Bin\u00E4r", "Bin\xC3\xA4r"},
        {L"\u07FF\u0800\uFFFF", "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}, "\xF0\x9F\x98\x80"}, // a pair: U+1F600
        {std::wstring{wchar_t(0xDBFF), wchar_t(0xDFFF)}, "\xF4\x8F\xBF\xBF"}, // U+10FFFF
        {std::wstring{L'a', wchar_t(0xD800), L'b'}, "a\xED\xA0\x80"
                                                    "b"},                             // lone high
        {std::wstring{wchar_t(0xDC00)}, "\xED\xB0\x80"},                              // lone low
        {std::wstring{wchar_t(0xDC00), wchar_t(0xD800)}, "\xED\xB0\x80\xED\xA0\x80"}, // the wrong way round
        {std::wstring{L'x', L'\0', L'y'}, std::string("x\0y", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(c.text), c.utf8) << Hex(c.text);
        EXPECT_EQ(ToUtf16(c.utf8), c.text) << Hex(c.text);
    }
}

// Bytes that are no UTF-8 show as U+FFFD, one per maximal part, and never take a following character along.
TEST(Utf16Test, InvalidBytesBecomeReplacementCharacters)
{
    struct Case {
        std::string utf8;
        std::wstring text;
    };
    const Case cases[] = {
        {"\x80", L"\uFFFD"},
        {"a\xC3", L"a\uFFFD"}, // cut short at the end
        {"\xC3"
         "a",
         L"\uFFFDa"},                  // cut short before ASCII
        {"\xC0\xAF", L"\uFFFD\uFFFD"}, // overlong
        {"\xE0\x9F\xBF", L"\uFFFD\uFFFD\uFFFD"},
        {"\xE2\x82", L"\uFFFD"},                           // one part of a three-byte sequence
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xF5", L"\uFFFD"},
        {"\xFF\xFE", L"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(ToUtf16(c.utf8)), Hex(c.text)) << "bytes of length " << c.utf8.size() << ": " << c.utf8;
    }
}

} // namespace
} // namespace zelvano

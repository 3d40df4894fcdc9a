// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/ApplicationTitle.h"

#include <gtest/gtest.h>
#include <string>

namespace zelvano {
namespace {

// Marks what it is given, so that each case shows which part was handed to the platform's lowering.
std::string Marked(std::string_view text)
{
    std::string marked(1, '<');
    marked.append(text).push_back('>');
    return marked;
}

TEST(ApplicationTitleTest, KeepsTheFirstCharacterAndLowersTheRestUpToTheFirstDot)
{
    struct Case {
        const char* fileName;
        const char* title;
    };
    const Case cases[] = {
        {"ZAHLEN.EXE", "Z<AHLEN>"},
        {"my.tool.exe", "m<y>"},
        {"A", "A<>"},
        {".hidden.exe", ""},
        {"", ""},
        {"\xC3\x84RGER.EXE", "\xC3\x84<RGER>"},
        {"\xF0\x9F\x98\x80OK", "\xF0\x9F\x98\x80<OK>"},
        // A stray continuation byte first is a character of its own, as the platforms decode it.
        {"\x80\x80X", "\x80\x80<X>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleFromFileName(c.fileName, Marked), c.title) << "file name: \"" << c.fileName << '"';
    }
}

} // namespace
} // namespace zelvano

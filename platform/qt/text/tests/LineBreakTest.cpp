// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text/LineBreak.h"

#include <gtest/gtest.h>

namespace zelvano {
namespace {

// Every character either rule could be asked about, with both answers: the box's line breaks, and where a
// pasted line ends.
TEST(LineBreakTest, MandatoryBreaksAndThePastedLinesEnd)
{
    struct Case {
        char32_t c;
        bool lineBreak;
        bool endsPastedLine;
    };
    const Case cases[] = {
        {u'\n', true, true},    {u'\r', true, true},    {0x0085, true, true},   {0x2028, true, true},
        {0x2029, true, true},   {u'\v', true, false},   {u'\f', true, false},   {u'\t', false, false},
        {u' ', false, false},   {u'a', false, false},   {0x0084, false, false}, {0x0086, false, false},
        {0x2027, false, false}, {0x202A, false, false}, {0x000E, false, false}, {0x1F600, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLineBreak(c.c), c.lineBreak) << "U+" << std::hex << static_cast<unsigned>(c.c);
        EXPECT_EQ(EndsPastedLine(c.c), c.endsPastedLine) << "U+" << std::hex << static_cast<unsigned>(c.c);
    }
}

} // namespace
} // namespace zelvano

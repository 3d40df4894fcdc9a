// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/startup/ApplicationTitle.h"
#include "platform/win32/startup/ShowRequest.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {
namespace {

TEST(ApplicationTitleTest, FileNameUpToItsFirstDotWithLaterLettersLowered)
{
    struct Case {
        const wchar_t* path;
        const wchar_t* title;
    };
    const Case cases[] = {
        {L"C:\\Programme\\Zelvano\\zelvano.exe", L"zelvano"},
        {L"C:\\x\\ZAHLEN.EXE", L"Zahlen"},
        {L"my.tool.exe", L"my"},
        {L"D:/a.b/Zelvano", L"Zelvano"}, // a dot in a folder's name is not the file's
        {L"C:\\x\\.hidden.exe", L""},
        {L"C:\\x\\\u00C4RGER.EXE", L"\u00C4rger"},
        {L"C:\\x\\\u00E4RGER.exe", L"\u00E4rger"}, // the first character stays as it is
        {L"C:\\x\\A1-B_C.exe", L"A1-b_c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(TitleFromFileName(c.path)), ToUtf8(c.title)) << ToUtf8(c.path);
    }
}

TEST(ShowRequestTest, OnlyMaximizedAndMinimizedWithoutActivationAreKept)
{
    struct Case {
        int request;
        int command;
    };
    const Case cases[] = {
        {SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
        {SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
        {SW_SHOWMINIMIZED, SW_RESTORE},
        {SW_MINIMIZE, SW_RESTORE},
        {SW_HIDE, SW_RESTORE},
        {SW_SHOWNORMAL, SW_RESTORE},
        {SW_SHOWDEFAULT, SW_RESTORE},
        {SW_SHOWNOACTIVATE, SW_RESTORE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstShowCommand(c.request), c.command) << "request " << c.request;
    }
}

} // namespace
} // namespace zelvano

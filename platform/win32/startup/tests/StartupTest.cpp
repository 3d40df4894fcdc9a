// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <windows.h>

#include "platform/common/tests/TitleCases.h"
#include "platform/win32/startup/ApplicationTitle.h"
#include "platform/win32/startup/ShowRequest.h"
#include "platform/win32/startup/tests/StartupProbe.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {

// How a failing row names a request.
void PrintTo(ShowRequest request, std::ostream* out)
{
    constexpr const char* names[] = {"Normal", "Maximized", "MinimizedWithoutActivation"};
    *out << names[static_cast<int>(request)];
}

namespace {

// A program started with these STARTUPINFO flags and show command, and the request it must read.
struct ShowCase {
    DWORD flags;
    WORD command;
    ShowRequest request;
};

TEST(ApplicationTitleTest, TheSharedCasesWithWindowsLowering)
{
    for (const TitleCase& c : kTitleCases) {
        EXPECT_EQ(TitleFromPath(ToUtf16(c.fileName)), c.title) << "file name: \"" << c.fileName << '"';
    }
}

TEST(ApplicationTitleTest, OnlyTheFileNameOfAPathCounts)
{
    struct Case {
        const wchar_t* path;
        const char* title;
    };
    const Case cases[] = {
        {L"C:\\Programme\\Zelvano\\zelvano.exe", "zelvano"},
        {L"C:\\x\\ZAHLEN.EXE", "Zahlen"},
        {L"D:/a.b/Zelvano", "Zelvano"}, // a dot in a folder's name is not the file's
        {L"C:\\a.b/c.d\\my.tool.exe", "my"},
        {L"\\\\server\\share\\.hidden.exe", ""},
        {L"C:\\x\\", ""},
        // A lone surrogate first, as a file name may hold one, is kept for the caption's round trip.
        {L"C:\\x\\\xD800"
         L"AB.exe",
         "\xED\xA0\x80"
         "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleFromPath(c.path), c.title) << "path: " << ToUtf8(c.path);
    }
}

TEST(ShowRequestTest, OnlyMaximizedAndMinimizedWithoutActivationAreKept)
{
    const ShowCase cases[] = {
        {STARTF_USESHOWWINDOW, SW_SHOWMAXIMIZED, ShowRequest::Maximized},
        {STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE, ShowRequest::MinimizedWithoutActivation},
        {STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES, SW_SHOWMAXIMIZED, ShowRequest::Maximized},
        {STARTF_USESHOWWINDOW, SW_SHOWMINIMIZED, ShowRequest::Normal},
        {STARTF_USESHOWWINDOW, SW_MINIMIZE, ShowRequest::Normal},
        {STARTF_USESHOWWINDOW, SW_FORCEMINIMIZE, ShowRequest::Normal},
        {STARTF_USESHOWWINDOW, SW_HIDE, ShowRequest::Normal},
        {STARTF_USESHOWWINDOW, SW_SHOWNORMAL, ShowRequest::Normal},
        {STARTF_USESHOWWINDOW, SW_SHOWNOACTIVATE, ShowRequest::Normal},
        {STARTF_USESHOWWINDOW, SW_SHOWDEFAULT, ShowRequest::Normal},
        // A command without the flag that makes it one is no request.
        {0, SW_SHOWMAXIMIZED, ShowRequest::Normal},
        {STARTF_USESTDHANDLES, SW_SHOWMINNOACTIVE, ShowRequest::Normal},
    };
    for (const ShowCase& c : cases) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = c.flags;
        startup.wShowWindow = c.command;
        EXPECT_EQ(StartupShowRequest(startup), c.request) << "flags " << c.flags << ", command " << c.command;
    }
}

// As Windows gives it to a program at its start: the start-up probe beside this test, started by
// CreateProcessW with each show command as a shortcut or "start" starts a program, ends with the request it
// read.
TEST(ShowRequestTest, AStartedProgramReadsTheRequestItWasStartedWith)
{
    std::wstring probe(MAX_PATH, L'\0');
    probe.resize(GetModuleFileNameW(nullptr, probe.data(), static_cast<DWORD>(probe.size())));
    probe = probe.substr(0, probe.find_last_of(L"\\/") + 1) + L"startup_probe.exe";
    const ShowCase cases[] = {
        {STARTF_USESHOWWINDOW, SW_SHOWMAXIMIZED, ShowRequest::Maximized},
        {STARTF_USESHOWWINDOW, SW_SHOWMINNOACTIVE, ShowRequest::MinimizedWithoutActivation},
        {STARTF_USESHOWWINDOW, SW_SHOWMINIMIZED, ShowRequest::Normal},
        {STARTF_USESHOWWINDOW, SW_SHOWNORMAL, ShowRequest::Normal},
        {0, SW_SHOWMAXIMIZED, ShowRequest::Normal},
    };
    for (const ShowCase& c : cases) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = c.flags;
        startup.wShowWindow = c.command;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(probe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                   &startup, &process))
            << "CreateProcessW: " << GetLastError() << ", " << ToUtf8(probe);
        const DWORD waited = WaitForSingleObject(process.hProcess, 30000);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        ASSERT_EQ(waited, WAIT_OBJECT_0) << "the probe did not end";
        EXPECT_EQ(code, static_cast<DWORD>(kShowRequestExitCode + static_cast<int>(c.request)))
            << "flags " << c.flags << ", command " << c.command;
    }
}

} // namespace
} // namespace zelvano

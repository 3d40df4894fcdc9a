// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// What the installer's tests need of Windows from inside: the dialogs a user sees, and a start without an
// administrator's rights. One command a run:
//   InstallerProbe dialogs              every shown dialog: its handle, caption and place, then each shown
//                                       control in it (its dialog's handle, class, text, place on the screen,
//                                       disabled, checked)
//   InstallerProbe run COMMANDLINE      runs COMMANDLINE as a deployment tool runs an entry's command, prints
//                                       the seconds until it ended and each program it started that still
//                                       runs then ("running NAME"), and ends with its exit code
//   InstallerProbe limited COMMANDLINE  the same with the user's token without the administrator's rights
//                                       (the linked token)
//   InstallerProbe hold FILE            opens FILE as a program that keeps it shares it with nobody, prints
//                                       "held" and keeps it until it is ended
// Texts print as UTF-8 between quotes, places as "left top width height" on the screen.
#include <cstdio>
#include <string>
#include <windows.h>
// (after windows.h, which it needs)
#include <tlhelp32.h>

#include "platform/win32/text/Utf16.h"
#include "tests/windows/WindowText.h"

namespace {

using zelvano::ClassName;
using zelvano::WindowText;

// Prints the window's text on one line: line breaks as "\n".
std::string Quoted(const std::wstring& text)
{
    std::string out = "\"";
    for (const char c : zelvano::ToUtf8(text)) {
        if (c == '\r') {
            continue;
        }
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out + '"';
}

void PrintPlace(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    std::printf(" %ld %ld %ld %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

BOOL CALLBACK PrintControl(HWND control, LPARAM dialog)
{
    if (!IsWindowVisible(control) || ClassName(control) == L"#32770") {
        return TRUE;
    }
    std::printf("control %p %s %s", reinterpret_cast<void*>(dialog),
                zelvano::ToUtf8(ClassName(control)).c_str(), Quoted(WindowText(control)).c_str());
    PrintPlace(control);
    if (!IsWindowEnabled(control)) {
        std::printf(" disabled");
    }
    if (ClassName(control) == L"Button" && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        std::printf(" checked");
    }
    std::printf("\n");
    return TRUE;
}

BOOL CALLBACK PrintDialog(HWND window, LPARAM)
{
    if (IsWindowVisible(window) && ClassName(window) == L"#32770") {
        std::printf("dialog %p %s", reinterpret_cast<void*>(window), Quoted(WindowText(window)).c_str());
        PrintPlace(window);
        std::printf("\n");
        // Every shown control, also those of an inner page dialog.
        EnumChildWindows(window, PrintControl, reinterpret_cast<LPARAM>(window));
    }
    return TRUE;
}

// Runs the command line with the token given (nullptr: this process's), waits for it and returns its exit
// code.
int Run(HANDLE token, const wchar_t* commandLine)
{
    std::wstring command = commandLine;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency{}, start{}, end{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const BOOL started = token == nullptr
                             ? CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                              nullptr, &startup, &process)
                             : CreateProcessAsUserW(token, nullptr, command.data(), nullptr, nullptr, FALSE,
                                                    0, nullptr, nullptr, &startup, &process);
    if (!started) {
        std::fprintf(stderr, "the command did not start: %lu\n", GetLastError());
        return 127;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    QueryPerformanceCounter(&end);
    std::printf("seconds %.3f\n", static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart);
    // What goes on after the command has returned, looked for at once.
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID == process.dwProcessId) {
            std::printf("running %s\n", zelvano::ToUtf8(entry.szExeFile).c_str());
        }
    }
    CloseHandle(snapshot);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

// The linked token without the administrator's rights, or nullptr.
HANDLE LimitedToken()
{
    HANDLE token = nullptr;
    TOKEN_LINKED_TOKEN linked{};
    TOKEN_ELEVATION_TYPE type{};
    DWORD size = 0;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) ||
        !GetTokenInformation(token, TokenLinkedToken, &linked, sizeof linked, &size) ||
        !GetTokenInformation(linked.LinkedToken, TokenElevationType, &type, sizeof type, &size) ||
        type != TokenElevationTypeLimited) {
        return nullptr;
    }
    return linked.LinkedToken;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"dialogs" && argc == 2) {
        EnumWindows(PrintDialog, 0);
        return 0;
    }
    if (command == L"run" && argc == 3) {
        return Run(nullptr, argv[2]);
    }
    if (command == L"limited" && argc == 3) {
        HANDLE token = LimitedToken();
        if (token == nullptr) {
            std::fprintf(stderr, "no limited token\n");
            return 126;
        }
        return Run(token, argv[2]);
    }
    if (command == L"hold" && argc == 3) {
        HANDLE file =
            CreateFileW(argv[2], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            std::fprintf(stderr, "cannot open the file: %lu\n", GetLastError());
            return 1;
        }
        std::printf("held\n");
        std::fflush(stdout);
        Sleep(INFINITE);
    }
    std::fprintf(stderr,
                 "usage: InstallerProbe dialogs | run COMMANDLINE | limited COMMANDLINE | hold FILE\n");
    return 2;
}

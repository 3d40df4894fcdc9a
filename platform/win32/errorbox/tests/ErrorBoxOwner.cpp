// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain window of its own that shows the error box over itself, for the box's tests under Wine: whenever
// the file named appears, it reads the message in it (UTF-8), removes it and shows the message under the
// caption given, as the program shows what a handler threw. It takes no input for that, so that the box's
// tests depend on no click reaching it. Alt+F4 ends it with exit code 0; arguments it cannot use, with 2.
// Usage: error_box_owner CAPTION MESSAGE-FILE
#include <string>
#include <windows.h>

#include "platform/win32/errorbox/ErrorBox.h"
#include "platform/win32/text/Utf16.h"

namespace {

struct Box {
    std::string caption;
    std::wstring file;
};

// Reads the file's bytes into bytes; returns false where it cannot be read.
bool Read(const std::wstring& path, std::string& bytes)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bytes.clear();
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        bytes.append(buffer, read);
    }
    CloseHandle(file);
    return true;
}

// How often the owner looks for the file, in milliseconds.
constexpr UINT kPollInterval = 50;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    const auto* box = reinterpret_cast<const Box*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_CREATE:
        SetTimer(window, 1, kPollInterval, nullptr);
        return 0;
    case WM_TIMER: {
        std::string text;
        if (!Read(box->file, text)) {
            return 0;
        }
        DeleteFileW(box->file.c_str());
        // The box's own loop would deliver the timer to the owner too.
        KillTimer(window, 1);
        zelvano::ShowErrorBox(window, text, box->caption);
        SetTimer(window, 1, kPollInterval, nullptr);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        return 2;
    }
    Box box{zelvano::ToUtf8(argv[1]), argv[2]};
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    windowClass.lpszClassName = L"Zelvano.BoxOwner";
    if (RegisterClassExW(&windowClass) == 0 ||
        CreateWindowExW(0, windowClass.lpszClassName, L"Besitzer", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                        300, 200, nullptr, nullptr, windowClass.hInstance, &box) == nullptr) {
        return 2;
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

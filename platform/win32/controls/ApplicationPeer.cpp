// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/ApplicationPeer.h"

#include <system_error>

#include "platform/win32/controls/FormPeer.h"
#include "platform/win32/startup/ApplicationTitle.h"
#include "platform/win32/startup/ShowRequest.h"

namespace zelvano {

namespace {

// The class by which the tests and the benchmark find the program's windows.
constexpr wchar_t kFormClass[] = L"Zelvano.TForm";

HICON LoadIconOfSize(HINSTANCE instance, const wchar_t* resource, int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageW(instance, resource, IMAGE_ICON, GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

} // namespace

ApplicationPeer::ApplicationPeer(const TResources& resources)
    : title_(ApplicationTitle())
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (resources.MainIcon != nullptr) {
        icon_.reset(LoadIconOfSize(instance, resources.MainIcon, SM_CXICON, SM_CYICON));
        smallIcon_.reset(LoadIconOfSize(instance, resources.MainIcon, SM_CXSMICON, SM_CYSMICON));
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &FormPeer::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon_.get();
    windowClass.hIconSm = smallIcon_.get();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kFormClass;
    formClass_ = RegisterClassExW(&windowClass);
    if (formClass_ == 0) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "RegisterClassExW");
    }
}

ApplicationPeer::~ApplicationPeer()
{
    UnregisterClassW(MAKEINTATOM(formClass_), GetModuleHandleW(nullptr));
}

void ApplicationPeer::Run(FormPeer& main)
{
    main.SetMainForm();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    main.Show(StartupShowRequest(startup));
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND window = main.Handle();
        if (window != nullptr && (main.TakeWheel(message) || IsDialogMessageW(window, &message))) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/TApplication.h"

#include <commctrl.h>
#include <windows.h>

#include "platform/win32/startup/ApplicationTitle.h"
#include "platform/win32/startup/ShowRequest.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {

TApplication* Application = nullptr;

TApplication::TApplication(int& /*argc*/, char** /*argv*/, const TResources& resources)
    : title_(ToUtf8(ApplicationTitle()))
{
    TForm::SetIcon(resources.MainIcon);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Application = this;
}

TApplication::~TApplication()
{
    DestroyForms();
    Application = nullptr;
}

void TApplication::Run()
{
    TForm* main = MainForm();
    if (main == nullptr) {
        return;
    }
    main->SetMainForm();
    main->Show(FirstShowCommand(StartupShowRequest()));
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND window = main->Handle();
        if (window != nullptr && IsDialogMessageW(window, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/TApplication.h"

#include <windows.h>

#include "platform/common/ExceptionBoundary.h"
#include "platform/win32/controls/ApplicationPeer.h"
#include "platform/win32/controls/FormPeer.h"
#include "platform/win32/errorbox/ErrorBox.h"

namespace zelvano {

TApplication* Application = nullptr;

TApplication::TApplication(int& /*argc*/, char** /*argv*/, const TResources& resources)
    : peer_(std::make_unique<ApplicationPeer>(resources))
{
    Application = this;
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::Run()
{
    if (!forms_.empty()) {
        peer_->Run(FormPeer::Of(*forms_.front()));
    }
}

std::string TApplication::Title() const
{
    return peer_->Title();
}

void ShowException(const std::string& message) noexcept
{
    // A button held down or a drag would keep the mouse while the box waits for it.
    if (HWND capture = GetCapture()) {
        SendMessageW(capture, WM_CANCELMODE, 0, 0);
    }
    ReleaseCapture();
    try {
        ShowErrorBox(GetActiveWindow(), message,
                     Application != nullptr ? Application->Title() : std::string());
    } catch (...) {
        // Without the memory for the box's texts there is nothing to show; the loop goes on.
    }
}

} // namespace zelvano

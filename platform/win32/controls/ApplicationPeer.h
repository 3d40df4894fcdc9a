#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>
#include <string>
#include <type_traits>
#include <windows.h>

#include "platform/controls/TApplication.h"
#include "platform/win32/controls/TResources.h"

namespace zelvano {

class FormPeer;

// What stands behind the TApplication: the common controls of version 6, as the manifest asks; the title; the
// forms' window class with the program's icon, which it registers and owns; the message loop with the
// dialog keys (Tab, the arrows, Enter, Space).
class ApplicationPeer {
public:
    // Registers the forms' class with the icon of resources; throws std::system_error where Windows refuses.
    explicit ApplicationPeer(const TResources& resources);
    ApplicationPeer(const ApplicationPeer&) = delete;
    ApplicationPeer& operator=(const ApplicationPeer&) = delete;
    // Unregisters the class and destroys the icons; the forms must be gone.
    ~ApplicationPeer();

    // Returns the peer behind application.
    [[nodiscard]] static ApplicationPeer& Of(TApplication& application) { return *application.peer_; }

    // Returns the title (UTF-8), made from the executable's file name once.
    [[nodiscard]] const std::string& Title() const { return title_; }

    // Returns the forms' window class, for CreateWindowExW.
    [[nodiscard]] const wchar_t* FormClass() const { return MAKEINTATOM(formClass_); }

    // Shows main as the start-up request asks and handles messages until its window is destroyed.
    void Run(FormPeer& main);

private:
    struct IconDeleter {
        void operator()(HICON icon) const { DestroyIcon(icon); }
    };
    using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

    std::string title_;
    // Before the class, so that they go after it.
    Icon icon_;
    Icon smallIcon_;
    ATOM formClass_ = 0;
};

} // namespace zelvano

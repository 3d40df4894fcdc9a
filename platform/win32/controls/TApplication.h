#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include "platform/common/TFormList.h"
#include "platform/common/TObject.h"
#include "platform/win32/controls/TForm.h"

namespace zelvano {

class TApplication;

// The application object while it exists, else nullptr.
extern TApplication* Application;

// What the program's resource file gives the application object.
struct TResources {
    // The name of the icon resource MAINICON in the executable, or nullptr for the system's default icon.
    const wchar_t* MainIcon = nullptr;
};

// The one application object: owns the forms, runs the message loop with the dialog keys (Tab, the arrows,
// Enter, Space); the buttons show every error leaving a handler.
class TApplication : public TObject, public TFormList<TForm> {
public:
    // Takes main()'s arguments, which the program does not use, and the program's resources, and becomes the
    // one global Application, with the common controls of version 6 as the manifest asks.
    explicit TApplication(int& argc, char** argv, const TResources& resources = {});

    // Destroys the forms before the application goes.
    ~TApplication() override;

    // Shows the main form as the program's start-up request asks (maximized, minimized without activation,
    // else normal) and handles messages until it is closed.
    void Run();

    // Returns the error boxes' caption in UTF-8: the executable's file name up to its first ".", later
    // letters lowered ("ZAHLEN.EXE" gives "Zahlen").
    [[nodiscard]] const std::string& Title() const { return title_; }

private:
    std::string title_;
};

} // namespace zelvano

#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>

#include "platform/controls/TObject.h"

namespace zelvano {

class FormPeer;

// A top-level window built from its stored layout, with the window menu, minimize and maximize buttons and a
// resizable frame, in the button-face colour. Its controls keep their places however it is sized; where it
// is smaller than they need, scroll bars appear. The window code derives its window from it.
class TForm : public TObject {
public:
    // Destroys the window and its controls.
    ~TForm() override;

protected:
    // Makes the form, hidden and empty until its stored layout fills it; the platform's window is made here
    // or when the layout is loaded. Throws std::system_error, here or then, where the platform refuses a
    // window.
    TForm();

    // Returns the platform's window behind the form, for the one piece of window code that builds on the
    // platform's own classes: the stored layout's loader (ui/qt/, ui/win32/).
    [[nodiscard]] FormPeer& Peer() const { return *peer_; }

private:
    friend class FormPeer;
    friend class TApplication;

    std::unique_ptr<FormPeer> peer_;
};

} // namespace zelvano

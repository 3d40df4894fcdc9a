#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/TObject.h"

namespace zelvano {

class ButtonPeer;

// A push button that is never the window's default or cancel button. It clicks on a mouse click, on Space
// released and on Enter pressed (without Shift, Ctrl or Alt) while it has the focus, and keeps the focus
// after; the arrow keys move the focus along the tab order. Made by the stored layout only.
class TButton : public TObject {
public:
    // Called on every click. Empty: nothing.
    TNotifyEvent OnClick;

private:
    friend class ButtonPeer;
    explicit TButton(ButtonPeer& peer)
        : peer_(peer)
    {
    }

    ButtonPeer& peer_;
};

} // namespace zelvano

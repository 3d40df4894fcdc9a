#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/controls/TControl.h"

namespace zelvano {

// A push button that is never a default or cancel button. It clicks on a mouse click, on Space released and
// on Enter pressed (without Shift, Ctrl or Alt) while it has the focus; the arrow keys move the focus along
// the tab order.
class TButton : public TControl {
public:
    // Creates the button of layout as a child of parent.
    explicit TButton(HWND parent, const ControlLayout& layout, int id);
    ~TButton() override;

    // Called on every click; what it throws is shown in the error box, and goes no further. Empty: nothing.
    TNotifyEvent OnClick;

    // Runs OnClick as a click does; the form calls it for the button's BN_CLICKED.
    void Click();

private:
    static LRESULT CALLBACK KeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR data);
};

} // namespace zelvano

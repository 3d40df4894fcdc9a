#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/TButton.h"
#include "platform/win32/controls/ControlPeer.h"

namespace zelvano {

// The push button behind a TButton, never a default or cancel button. It clicks on a mouse click, on Space
// released and on Enter pressed (without Shift, Ctrl or Alt) while it has the focus; the arrow keys move the
// focus along the tab order.
class ButtonPeer : public ControlPeer {
public:
    // Creates the button of layout as a child of parent, with id as its control id, placed at scale.
    explicit ButtonPeer(HWND parent, const ControlLayout& layout, int id, const ControlScale& scale);
    ~ButtonPeer() override;

    // Returns the button the window code holds.
    [[nodiscard]] TButton& Control() { return control_; }

    // Returns the peer behind button.
    [[nodiscard]] static ButtonPeer& Of(TButton& button) { return button.peer_; }

    // Calls OnClick for BN_CLICKED, which the control sends for a click and for Space.
    void Notify(UINT code) override;

private:
    static LRESULT CALLBACK KeyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    TButton control_{*this};
    WNDPROC buttonProc_ = nullptr;
};

} // namespace zelvano

#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "platform/win32/controls/ControlLayout.h"

namespace zelvano {

// The window of a control on a form, placed as its stored layout says: the base of the controls' peers. The
// window hands its peer to whoever holds the window (OfWindow) until the peer goes; the form destroys the
// window with its own, after the peer.
class ControlPeer {
public:
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;
    // Takes the peer off its window, which then hands none.
    virtual ~ControlPeer();

    // Returns the peer of a control's window, or nullptr for any other window (nullptr included).
    [[nodiscard]] static ControlPeer* OfWindow(HWND window);

    // Returns the control's window.
    [[nodiscard]] HWND Handle() const { return handle_; }

    // Returns the row of the stored layout the control was made from.
    [[nodiscard]] const ControlLayout& Layout() const { return layout_; }

    // Returns the control's rectangle in the form's unscrolled client area, the designed one scaled by
    // numerator / denominator; font is the form's at that scale.
    [[nodiscard]] virtual RECT Bounds(int numerator, int denominator, HFONT font) const;

    // Takes a notification the control sent its form (WM_COMMAND's code). Ignores it unless the peer's class
    // has a use for it.
    virtual void Notify(UINT /*code*/) {}

protected:
    // Creates the window of windowClass as a child of parent, with the layout's text, id as its control id
    // and style besides WS_CHILD | WS_VISIBLE; throws std::system_error where Windows refuses.
    ControlPeer(HWND parent, const ControlLayout& layout, int id, const wchar_t* windowClass, DWORD style,
                DWORD exStyle);

private:
    ControlLayout layout_;
    HWND handle_ = nullptr;
};

} // namespace zelvano

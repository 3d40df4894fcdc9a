#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "platform/win32/controls/ControlLayout.h"

namespace zelvano {

// How a form scales its controls: by the height of its font's characters over their height at 96 dpi, in that
// font.
struct ControlScale {
    int numerator = 1;
    int denominator = 1;
    HFONT font = nullptr;
};

// The window of a control on a form, placed as its stored layout says: the base of the controls' peers. The
// form finds a control's peer by the control's id and destroys the window with its own, after the peer.
class ControlPeer {
public:
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;
    virtual ~ControlPeer() = default;

    // Returns the control's window.
    [[nodiscard]] HWND Handle() const { return handle_; }

    // Returns the row of the stored layout the control was made from.
    [[nodiscard]] const ControlLayout& Layout() const { return layout_; }

    // Returns the control's rectangle in the form's unscrolled client area at scale: the designed one scaled.
    [[nodiscard]] virtual RECT Bounds(const ControlScale& scale) const { return Scaled(layout_, scale); }

    // Returns the rectangle the control was last given in the form's unscrolled client area.
    [[nodiscard]] const RECT& Placed() const { return placed_; }

    // Gives the control its rectangle at scale, moved by the form's scroll offset.
    void Place(const ControlScale& scale, POINT offset);

    // Takes a notification the control sent its form (WM_COMMAND's code). Ignores it unless the peer's class
    // has a use for it.
    virtual void Notify(UINT /*code*/) {}

protected:
    // Creates the window of windowClass as a child of parent, with the layout's text, id as its control id
    // and style besides WS_CHILD | WS_VISIBLE, at bounds in font; throws std::system_error where Windows
    // refuses.
    ControlPeer(HWND parent, const ControlLayout& layout, int id, const wchar_t* windowClass, DWORD style,
                DWORD exStyle, const RECT& bounds, HFONT font);

    // Returns the designed rectangle of layout scaled by scale.
    [[nodiscard]] static RECT Scaled(const ControlLayout& layout, const ControlScale& scale);

private:
    ControlLayout layout_;
    HWND handle_ = nullptr;
    RECT placed_;
};

} // namespace zelvano

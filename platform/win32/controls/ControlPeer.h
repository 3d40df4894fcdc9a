#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "platform/win32/controls/ControlLayout.h"

namespace zelvano {

// The window of a control on a form, placed as its stored layout says: the base of the controls' peers. The
// window hands its peer to whoever holds the window (OfWindow); the form destroys the window with its own.
class ControlPeer {
public:
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;
    // Destroys the window, where the form has not yet.
    virtual ~ControlPeer();

    // Returns the peer of a control's window, or nullptr for any other window (nullptr included).
    [[nodiscard]] static ControlPeer* OfWindow(HWND window);

    // Returns the control's window, or nullptr once it is destroyed.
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

    // Handles a message to the control's window; unless a peer's class overrides it, as the window's own
    // class does.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data) noexcept;

    ControlLayout layout_;
    HWND handle_ = nullptr;
};

} // namespace zelvano

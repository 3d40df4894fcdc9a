#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "platform/common/TObject.h"
#include "platform/win32/controls/ControlLayout.h"

namespace zelvano {

// A child window of a form, placed as its stored layout says. The form destroys the window with its own.
class TControl : public TObject {
public:
    // Returns the control's window.
    [[nodiscard]] HWND Handle() const { return handle_; }

    // Returns the row of the stored layout the control was made from.
    [[nodiscard]] const ControlLayout& Layout() const { return layout_; }

    // Returns the control's rectangle in the form's unscrolled client area, the designed one scaled by
    // numerator / denominator; font is the form's at that scale.
    [[nodiscard]] virtual RECT Bounds(int numerator, int denominator, HFONT font) const;

protected:
    // Creates the window of windowClass as a child of parent, with the layout's text, id as its control id
    // and style besides WS_CHILD | WS_VISIBLE; throws std::system_error where Windows refuses.
    TControl(HWND parent, const ControlLayout& layout, int id, const wchar_t* windowClass, DWORD style,
             DWORD exStyle);

private:
    ControlLayout layout_;
    HWND handle_ = nullptr;
};

} // namespace zelvano

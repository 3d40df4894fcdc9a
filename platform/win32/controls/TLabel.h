#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/win32/controls/TControl.h"

namespace zelvano {

// A static caption that sizes itself to its text in the form's font; it takes no focus, and "&" in it is a
// plain character.
class TLabel : public TControl {
public:
    // Creates the caption of layout as a child of parent.
    explicit TLabel(HWND parent, const ControlLayout& layout, int id);

    // Returns the scaled position with the size of the caption's text in font.
    [[nodiscard]] RECT Bounds(int numerator, int denominator, HFONT font) const override;
};

} // namespace zelvano

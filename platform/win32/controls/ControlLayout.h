#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// The tab order of a control that takes no focus.
inline constexpr int kNoTabStop = -1;

// One control of a stored layout, as designed at 96 dpi.
struct ControlLayout {
    const char* name;             // the window code's member, for the layout's own checks
    const char* text;             // caption or initial text, UTF-8
    int left, top, width, height; // in the window's client area
    int tabOrder;                 // 0 is entered first; kNoTabStop for none
    const char* heads = nullptr;  // for a label, the control it names to screen readers; else nullptr
};

} // namespace zelvano

#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// A window of a stored layout, as designed at 96 dpi.
struct FormLayout {
    const char* caption;          // UTF-8
    int left, top, width, height; // on the screen, frame and title bar included
    const char* fontFace;         // UTF-8; the system's substitute where it is missing
    int fontPixels;               // character height, without the internal leading
};

} // namespace zelvano

#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// What the program's resource file gives the application object (declared by the contract's TApplication.h).
struct TResources {
    // The icon MAINICON as an XPM array, or nullptr.
    const char* const* MainIcon = nullptr;
};

} // namespace zelvano

#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// What the program's resource file gives the application object.
struct TResources {
    // The name of the icon resource MAINICON in the executable, or nullptr for the system's default icon.
    const wchar_t* MainIcon = nullptr;
};

} // namespace zelvano

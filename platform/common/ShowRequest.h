#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// How the main form is first shown, after the request the program was started with: a request to show
// maximized opens it maximized, one to show minimized without activation leaves only its task bar entry
// until the user restores it (then normal), and every other request, a plain minimize included, opens it
// normally. Each side reads the request its platform's way (startup/ShowRequest.h).
enum class ShowRequest { Normal, Maximized, MinimizedWithoutActivation };

} // namespace zelvano

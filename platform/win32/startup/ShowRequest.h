#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// Returns the command for the main window's first ShowWindow from request, the show command the program was
// started with: maximized for a maximize request, minimized without activation for that request, else normal
// (SW_RESTORE, which Windows never replaces by the start-up request as it does SW_SHOWNORMAL).
[[nodiscard]] int FirstShowCommand(int request);

// Returns the show command the program was started with, SW_SHOWDEFAULT where it was given none.
[[nodiscard]] int StartupShowRequest();

} // namespace zelvano

#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

namespace zelvano {

// The start-up probe's exit code for ShowRequest::Normal; each later request one more. Far from 0, 1 and the
// codes of a crash, so that none of them reads as a request.
inline constexpr int kShowRequestExitCode = 100;

} // namespace zelvano

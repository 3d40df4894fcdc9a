#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QStringList>

class QWidget;

namespace zelvano {

// How the main window is to be shown first. Linux launchers have no show request of their own, so it comes
// from the two X toolkit switches that launchers and users already know: "-iconic" and "-maximized".
class StartupRequest {
public:
    // Takes the arguments Qt left, program name first; the last of "-iconic" and "-maximized" wins.
    explicit StartupRequest(const QStringList& arguments);

    // Shows the hidden window maximized, minimized without the focus (restored, it is normal), or normally.
    void Show(QWidget& window) const;

private:
    enum class Kind { Normal, Maximized, MinimizedWithoutActivation };
    Kind kind_ = Kind::Normal;
};

} // namespace zelvano

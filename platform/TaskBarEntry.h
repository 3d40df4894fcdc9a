#pragma once

#include <QString>

class QWidget;

namespace zelvano {

// The task bar shows the application title, not the window's caption. Task
// bars and minimized windows show a window's icon name, so that is the title.
class TaskBarEntry {
public:
    TaskBarEntry() = delete;

    // Sets the window's icon name to title: _NET_WM_ICON_NAME through Qt and,
    // on X11, the older WM_ICON_NAME as well, which Qt leaves unset. Creates
    // the native window if it does not exist yet. Cannot fail.
    static void SetTitle(QWidget& window, const QString& title);
};

} // namespace zelvano

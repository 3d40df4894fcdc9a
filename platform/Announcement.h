#pragma once

#include <QString>

class QWidget;

namespace zelvano {

// Tells a screen-reader user what changed in a window, without moving the focus or changing anything the
// screen shows: through a notification object of no size, which screen readers present as it appears.
class Announcement {
public:
    Announcement() = delete;

    // Has the screen reader say text for window, again if it is the same text as before. Does nothing while
    // no assistive technology is listening; does not fail.
    static void Say(QWidget& window, const QString& text);
};

} // namespace zelvano

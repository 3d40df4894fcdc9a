#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace zelvano {

// What a screen reader is told beyond what Qt tells it of its own widgets.
class Accessibility {
public:
    Accessibility() = delete;

    // Gives widget an accessibility role other than the one Qt gives its class, as an alert for a box that
    // reports an error, so that screen readers present it as the desktop's own widgets of that role. Takes
    // a widget whose accessible interface does not exist yet: call it right after creating the widget,
    // before anything names or shows it, as Qt keeps the first interface it makes for an object. Does not
    // fail; where Qt has no accessibility the widget stays as it is.
    static void GiveRole(QWidget& widget, QAccessible::Role role);

    // Has Qt make the accessible interface of every object of the class named className (as its meta-object
    // names it, with its namespace), and of classes derived from it, with create, which gets the object and
    // returns the new interface or nullptr to leave the object to Qt. Call it before the first such object
    // is named, shown or given the focus; calling it again for the class replaces create. Does not fail.
    static void GiveInterface(const char* className, QAccessibleInterface* (*create)(QObject* object));

    // Has the screen reader say text for window, again if it is the same text as before, without moving
    // the focus or changing anything the screen shows: through a notification object of no size, which
    // screen readers present as it appears. Does nothing while no assistive technology is listening; does
    // not fail.
    static void Announce(QWidget& window, const QString& text);
};

} // namespace zelvano

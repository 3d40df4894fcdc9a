#pragma once

#include <QAccessible>

class QWidget;

namespace zelvano {

// Gives a widget an accessibility role other than the one Qt gives its class, as an alert for a box that
// reports an error, so that screen readers present it as the desktop's own widgets of that role.
class AccessibleRole {
public:
    AccessibleRole() = delete;

    // Takes a widget whose accessible interface does not exist yet: call it right after creating the
    // widget, before anything names or shows it, as Qt keeps the first interface it makes for an object.
    // Does not fail; where Qt has no accessibility the widget stays as it is.
    static void Give(QWidget& widget, QAccessible::Role role);
};

} // namespace zelvano

#pragma once

namespace zelvano {

// Picks the Qt platform before the application object exists. Only X11 lets
// a program place its own window, so X11 is preferred wherever a display is
// reachable, XWayland included.
class PlatformChoice {
public:
    PlatformChoice() = delete;

    // Where the user has chosen no Qt platform (QT_QPA_PLATFORM empty) and
    // DISPLAY names an X display, asks Qt for X11 first and for Wayland if that
    // display cannot be reached. A "-platform" switch still wins, as Qt reads
    // it after the environment. Returns argc untouched, so that it can run in
    // the application object's base initializer. Cannot fail.
    static int& PreferX11(int& argc);
};

} // namespace zelvano

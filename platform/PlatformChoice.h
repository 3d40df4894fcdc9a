#pragma once

namespace zelvano {

// Picks the Qt platform before the application object exists; what the user
// has chosen always wins.
class PlatformChoice {
public:
    PlatformChoice() = delete;

    // Where QT_QPA_PLATFORM is empty and DISPLAY names an X display, asks Qt
    // for X11 first and for Wayland if that display cannot be reached: only
    // X11 lets a program place its own window (XWayland included). A
    // "-platform" switch still wins, as Qt reads it after the environment.
    // Returns argc untouched, so that it can run in
    // the application object's base initializer. Cannot fail.
    static int& Choose(int& argc);
};

} // namespace zelvano

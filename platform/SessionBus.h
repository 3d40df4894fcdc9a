#pragma once

namespace zelvano {

// Qt looks for the D-Bus session bus as the first window comes up (for
// accessibility). Where no session bus is known, the D-Bus library would try
// to autolaunch one for the X display: a child process at every start, and
// possibly a bus daemon that outlives the program.
class SessionBus {
public:
    SessionBus() = delete;

    // Where DBUS_SESSION_BUS_ADDRESS is unset and $XDG_RUNTIME_DIR/bus does
    // not exist, sets the address to "disabled:" so that nothing is
    // autolaunched; a session bus that exists is used as before. Must run
    // before the application object exists. Returns argc untouched, so that it
    // can run in that object's base initializer. Cannot fail.
    static int& NoAutolaunch(int& argc);
};

} // namespace zelvano

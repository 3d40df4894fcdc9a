#pragma once

namespace zelvano {

// A desktop theme of Qt's (GTK on GNOME) brings up GTK for its colours and fonts, and GTK registers the
// process with the accessibility bus a second time: screen readers then list an application of the
// program's name with nothing in it beside the real one that Qt registers.
class GtkBridge {
public:
    GtkBridge() = delete;

    // Sets NO_AT_BRIDGE=1, which keeps GTK's accessibility bridge from loading; Qt's own bridge is not
    // affected. Must run before the application object exists. Returns argc untouched, so that it can run
    // in that object's base initializer. Cannot fail.
    static int& Disable(int& argc);
};

} // namespace zelvano

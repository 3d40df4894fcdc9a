#pragma once

#include <memory>

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct xcb_connection_t;

namespace zelvano {

// What Qt will meet as it comes up, found out before the application object
// exists: Qt reads the session bus and its platform from the environment, and
// aborts where it can open no window.
class StartupEnvironment {
public:
    // Where Qt is to open its window, or why it cannot.
    struct Platform {
        using XConnection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

        // For QT_QPA_PLATFORM; empty where the user's own choice stands.
        QByteArray name;
        // One German line that says what is missing; empty where a window can
        // be opened.
        QString problem;
        // The connection that showed the X display answers. Keep it until Qt
        // has its own: were it the display's only client, closing it would
        // reset the X server (Xvfb does without -noreset) just as Qt connects.
        XConnection xConnection{nullptr, nullptr};
    };

    // Takes the environment, main()'s arguments (the program name first) and
    // the folders in which Qt looks for its platform plugins. Cannot fail.
    explicit StartupEnvironment(QProcessEnvironment variables, QStringList arguments,
                                QStringList pluginFolders);

    // Returns "disabled:" where DBUS_SESSION_BUS_ADDRESS is unset and
    // $XDG_RUNTIME_DIR/bus does not exist, else empty: a bus that exists is
    // used. Qt looks for the session bus as the first window comes up, and
    // where none is known D-Bus would autolaunch one for the X display: a
    // child process at every start, and maybe a daemon that outlives the
    // program. Cannot fail.
    [[nodiscard]] QByteArray SessionBusAddress() const;

    // Finds the platform that Qt is to open its window on. The user's choice
    // stands ("-platform", else QT_QPA_PLATFORM; of a list separated by ";"
    // one usable entry is enough). Without one, X11 where DISPLAY or -display
    // names an X display that answers, since only X11 lets a program place
    // its own window (XWayland included); else Wayland where WAYLAND_DISPLAY
    // is set or XDG_SESSION_TYPE is "wayland". A platform is usable where its
    // plugin is present and, for X11 and Wayland, its display answers, which
    // takes a connection to it. Returns the platform to set, or the line that
    // says what is missing where none is usable. Cannot fail.
    [[nodiscard]] Platform ChoosePlatform() const;

private:
    struct Source {
        QString value;
        QString name; // the variable or switch the value comes from
    };

    [[nodiscard]] QString Unusable(const QString& platform, const QString& source, Platform& found) const;
    [[nodiscard]] QString XDisplayUnusable(Platform& found) const;
    [[nodiscard]] QString WaylandDisplayUnusable() const;
    [[nodiscard]] bool HasPlugin(const QString& platform) const;
    [[nodiscard]] Source Switch(const QString& name, const QString& variable) const;

    QProcessEnvironment variables_;
    QStringList arguments_;
    QStringList pluginFolders_;
};

} // namespace zelvano

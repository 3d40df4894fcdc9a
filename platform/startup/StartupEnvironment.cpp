#include "platform/startup/StartupEnvironment.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

namespace zelvano {

namespace {

QString Quoted(const QString& text)
{
    return QStringLiteral("„") + text + QStringLiteral("“");
}

// Connects to the Wayland socket at path and leaves again: a compositor that
// listens there accepts at once.
bool WaylandSocketAnswers(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    if (bytes.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false; // the Wayland library refuses such a path as well
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return false;
    }
    const bool answers =
        connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(descriptor);
    return answers;
}

} // namespace

StartupEnvironment::StartupEnvironment(QProcessEnvironment variables, QStringList arguments,
                                       QStringList pluginFolders)
    : variables_(std::move(variables))
    , arguments_(std::move(arguments))
    , pluginFolders_(std::move(pluginFolders))
{
}

QByteArray StartupEnvironment::SessionBusAddress() const
{
    if (variables_.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))) {
        return {};
    }
    const QString runtimeDir = variables_.value(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/bus"))) {
        return {};
    }
    return QByteArrayLiteral("disabled:");
}

StartupEnvironment::Platform StartupEnvironment::ChoosePlatform() const
{
    Platform found;
    QStringList problems;
    const Source choice = Switch(QStringLiteral("platform"), QStringLiteral("QT_QPA_PLATFORM"));
    if (!choice.value.isEmpty()) {
        for (const QString& entry : choice.value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // What follows a ":" are the plugin's options.
            const QString problem = Unusable(entry.section(QLatin1Char(':'), 0, 0), choice.name, found);
            if (problem.isEmpty()) {
                return found;
            }
            problems.append(problem);
        }
    } else {
        QStringList candidates;
        if (!Switch(QStringLiteral("display"), QStringLiteral("DISPLAY")).value.isEmpty()) {
            candidates.append(QStringLiteral("xcb"));
        }
        if (variables_.contains(QStringLiteral("WAYLAND_DISPLAY")) ||
            variables_.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")) {
            candidates.append(QStringLiteral("wayland"));
        }
        for (const QString& candidate : candidates) {
            const QString problem = Unusable(candidate, {}, found);
            if (problem.isEmpty()) {
                found.name = candidate.toLatin1();
                return found;
            }
            problems.append(problem);
        }
        if (candidates.isEmpty()) {
            problems.append(QStringLiteral("weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"));
        }
    }
    problems.removeDuplicates();
    QString program = QFileInfo(arguments_.value(0)).fileName();
    if (program.isEmpty()) {
        program = QStringLiteral("zelvano");
    }
    found.problem = program + QStringLiteral(": Das Fenster kann nicht geöffnet werden: ") +
                    problems.join(QStringLiteral("; ")) + QLatin1Char('.');
    return found;
}

QString StartupEnvironment::Unusable(const QString& platform, const QString& source, Platform& found) const
{
    // Qt reads platform names case-blind.
    const QString name = platform.toLower();
    const bool wayland = name == QLatin1String("wayland") || name.startsWith(QLatin1String("wayland-"));
    if (!HasPlugin(name)) {
        if (name == QLatin1String("xcb")) {
            return QStringLiteral("Qts X11-Modul fehlt (Debian-Paket qt6-qpa-plugins)");
        }
        if (wayland) {
            return QStringLiteral("Qts Wayland-Modul fehlt (Debian-Paket qt6-wayland)");
        }
        return QStringLiteral("die Qt-Plattform %1 (%2) gibt es nicht").arg(Quoted(platform), source);
    }
    if (name == QLatin1String("xcb")) {
        return XDisplayUnusable(found);
    }
    if (wayland) {
        return WaylandDisplayUnusable();
    }
    return {};
}

QString StartupEnvironment::XDisplayUnusable(Platform& found) const
{
    const Source display = Switch(QStringLiteral("display"), QStringLiteral("DISPLAY"));
    if (display.value.isEmpty()) {
        return QStringLiteral("DISPLAY ist nicht gesetzt");
    }
    xcb_connection_t* connection = xcb_connect(display.value.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return QStringLiteral("die X-Anzeige %1 (%2) ist nicht erreichbar")
            .arg(Quoted(display.value), display.name);
    }
    found.xConnection = {connection, xcb_disconnect};
    return {};
}

QString StartupEnvironment::WaylandDisplayUnusable() const
{
    // The Wayland library's own rule: the socket named by WAYLAND_DISPLAY, by
    // default wayland-0, in XDG_RUNTIME_DIR unless the name is a path.
    const QString name = variables_.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    QString path = name;
    if (!name.startsWith(QLatin1Char('/'))) {
        const QString runtimeDir = variables_.value(QStringLiteral("XDG_RUNTIME_DIR"));
        if (runtimeDir.isEmpty()) {
            return QStringLiteral(
                       "die Wayland-Anzeige %1 ist nicht erreichbar, da XDG_RUNTIME_DIR nicht gesetzt ist")
                .arg(Quoted(name));
        }
        path = runtimeDir + QLatin1Char('/') + name;
    }
    if (!WaylandSocketAnswers(path)) {
        const bool named = variables_.contains(QStringLiteral("WAYLAND_DISPLAY"));
        return QStringLiteral("die Wayland-Anzeige %1%2 ist nicht erreichbar")
            .arg(Quoted(name), named ? QStringLiteral(" (WAYLAND_DISPLAY)") : QString());
    }
    return {};
}

bool StartupEnvironment::HasPlugin(const QString& platform) const
{
    QStringList folders = pluginFolders_;
    const Source extra =
        Switch(QStringLiteral("platformpluginpath"), QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"));
    if (!extra.value.isEmpty()) {
        folders.prepend(extra.value);
    }
    // Qt's plugins are named after their platform, so one look mostly
    // suffices; but the plugin's metadata has the final word, and reading it
    // from every file costs more than the rest of this check.
    const QString file = platform == QLatin1String("wayland") ? QStringLiteral("libqwayland-generic.so")
                                                              : QStringLiteral("libq%1.so").arg(platform);
    for (const QString& folder : std::as_const(folders)) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + file)) {
            return true;
        }
    }
    for (const QString& folder : std::as_const(folders)) {
        const QDir directory(folder);
        for (const QString& entry : directory.entryList(QDir::Files)) {
            const QJsonObject metaData = QPluginLoader(directory.filePath(entry)).metaData();
            const QJsonArray keys =
                metaData.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const QJsonValue& key : keys) {
                if (key.toString().compare(platform, Qt::CaseInsensitive) == 0) {
                    return true;
                }
            }
        }
    }
    return false;
}

StartupEnvironment::Source StartupEnvironment::Switch(const QString& name, const QString& variable) const
{
    // Qt takes "--name" as "-name", and the last one given.
    Source source{variables_.value(variable), variable};
    const QString single = QLatin1Char('-') + name;
    const QString twice = QStringLiteral("--") + name;
    for (qsizetype i = 1; i + 1 < arguments_.size(); ++i) {
        if (arguments_[i] == single || arguments_[i] == twice) {
            source = {arguments_[i + 1], single};
            ++i;
        }
    }
    return source;
}

} // namespace zelvano

#include "platform/startup/StartupEnvironment.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using zelvano::StartupEnvironment;

namespace {

// Where the platform plugins are looked for in a row: Qt's own folders, an
// empty one, one that holds files named as the X11 and Wayland plugins, and
// one with Qt's offscreen plugin under another name.
enum class Plugins { Qt, None, Files, OffscreenRenamed };

// An X display number that no server holds.
QString DeadDisplay(int from)
{
    int number = from;
    while (QFileInfo::exists(u"/tmp/.X%1-lock"_s.arg(number)) ||
           QFileInfo::exists(u"/tmp/.X11-unix/X%1"_s.arg(number))) {
        ++number;
    }
    return u":%1"_s.arg(number);
}

QString Prefix()
{
    return u"zelvano: Das Fenster kann nicht geöffnet werden: "_s;
}

} // namespace

Q_DECLARE_METATYPE(Plugins)

class StartupEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(runtime_.isValid() && folders_.isValid());
        // A socket that accepts as a compositor's does.
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runtime_.filePath(u"wayland-live"_s));
        QVERIFY(path.size() < static_cast<qsizetype>(sizeof address.sun_path));
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        QVERIFY(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        QVERIFY(listen(listener_, 8) == 0);

        const QDir folders(folders_.path());
        QVERIFY(folders.mkdir(u"none"_s) && folders.mkdir(u"files"_s) && folders.mkdir(u"renamed"_s));
        for (const QString& name : {u"files/libqxcb.so"_s, u"files/libqwayland-generic.so"_s}) {
            QFile file(folders.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString offscreen =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms/libqoffscreen.so"_s;
        QVERIFY(QFile::copy(offscreen, folders.filePath(u"renamed/plugin-of-another-name.so"_s)));
    }

    void cleanupTestCase() { close(listener_); }

    void platform_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Plugins>("plugins");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("problem");

        const QString dead = DeadDisplay(87);
        const QString deader = DeadDisplay(dead.mid(1).toInt() + 1);
        const QString runtime = u"XDG_RUNTIME_DIR="_s + runtime_.path();
        const QString live = u"WAYLAND_DISPLAY=wayland-live"_s;
        const QString x = u"die X-Anzeige „%1“ (%2) ist nicht erreichbar"_s;
        const QString waylandMissing = u"Qts Wayland-Modul fehlt (Debian-Paket qt6-wayland)"_s;
        const QStringList none;

        QTest::newRow("nothing named") << none << none << Plugins::Qt << QByteArray()
                                       << Prefix() + u"weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."_s;
        QTest::newRow("program name from argv[0]")
            << none << QStringList{u"/opt/ZAHLEN.EXE"_s} << Plugins::Qt << QByteArray()
            << u"ZAHLEN.EXE: Das Fenster kann nicht geöffnet werden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."_s;
        QTest::newRow("DISPLAY answers nothing")
            << QStringList{u"DISPLAY="_s + dead} << none << Plugins::Qt << QByteArray()
            << Prefix() + x.arg(dead, u"DISPLAY"_s) + u"."_s;
        QTest::newRow("-display wins over DISPLAY")
            << QStringList{u"DISPLAY="_s + dead} << QStringList{u"-display"_s, deader} << Plugins::Qt
            << QByteArray() << Prefix() + x.arg(deader, u"-display"_s) + u"."_s;
        QTest::newRow("--display is -display")
            << none << QStringList{u"--display"_s, deader} << Plugins::Qt << QByteArray()
            << Prefix() + x.arg(deader, u"-display"_s) + u"."_s;
        QTest::newRow("unknown host")
            << QStringList{u"DISPLAY=zelvano-no-such-host.invalid:0"_s} << none << Plugins::Qt << QByteArray()
            << Prefix() + x.arg(u"zelvano-no-such-host.invalid:0"_s, u"DISPLAY"_s) + u"."_s;
        QTest::newRow("X11 plugin missing")
            << QStringList{u"DISPLAY="_s + dead} << none << Plugins::None << QByteArray()
            << Prefix() + u"Qts X11-Modul fehlt (Debian-Paket qt6-qpa-plugins)."_s;

        QTest::newRow("-platform unknown")
            << none << QStringList{u"-platform"_s, u"nosuch"_s} << Plugins::Qt << QByteArray()
            << Prefix() + u"die Qt-Plattform „nosuch“ (-platform) gibt es nicht."_s;
        QTest::newRow("QT_QPA_PLATFORM unknown, named as typed")
            << QStringList{u"QT_QPA_PLATFORM=NoSuch:size=1x1"_s} << none << Plugins::Qt << QByteArray()
            << Prefix() + u"die Qt-Plattform „NoSuch“ (QT_QPA_PLATFORM) gibt es nicht."_s;
        QTest::newRow("-platform wins over QT_QPA_PLATFORM")
            << QStringList{u"QT_QPA_PLATFORM=offscreen"_s} << QStringList{u"-platform"_s, u"nosuch"_s}
            << Plugins::Qt << QByteArray()
            << Prefix() + u"die Qt-Plattform „nosuch“ (-platform) gibt es nicht."_s;
        QTest::newRow("user's choice stands over a dead DISPLAY")
            << QStringList{u"DISPLAY="_s + dead, u"QT_QPA_PLATFORM=offscreen"_s} << none << Plugins::Qt
            << QByteArray() << QString();
        QTest::newRow("one usable entry of a list") << QStringList{u"QT_QPA_PLATFORM=nosuch;offscreen"_s}
                                                    << none << Plugins::Qt << QByteArray() << QString();
        QTest::newRow("every unusable entry of a list named")
            << QStringList{u"QT_QPA_PLATFORM=nosuch;xcb"_s, u"DISPLAY="_s + dead} << none << Plugins::Qt
            << QByteArray()
            << Prefix() + u"die Qt-Plattform „nosuch“ (QT_QPA_PLATFORM) gibt es nicht; "_s +
                   x.arg(dead, u"DISPLAY"_s) + u"."_s;
        QTest::newRow("names case-blind, options Qt's")
            << none << QStringList{u"--platform"_s, u"OFFSCREEN:size=1x1"_s} << Plugins::Qt << QByteArray()
            << QString();
        QTest::newRow("plugin known by its metadata")
            << none << QStringList{u"-platform"_s, u"offscreen"_s} << Plugins::OffscreenRenamed
            << QByteArray() << QString();

        QTest::newRow("Wayland session without the plugin")
            << QStringList{runtime, live} << none << Plugins::None << QByteArray()
            << Prefix() + waylandMissing + u"."_s;
        QTest::newRow("chosen Wayland without the plugin")
            << QStringList{runtime, live, u"QT_QPA_PLATFORM=wayland"_s} << none << Plugins::None
            << QByteArray() << Prefix() + waylandMissing + u"."_s;
        QTest::newRow("Wayland session with the plugin")
            << QStringList{runtime, live} << none << Plugins::Files << QByteArray("wayland") << QString();
        QTest::newRow("-platformpluginpath adds a folder")
            << QStringList{runtime, live}
            << QStringList{u"-platformpluginpath"_s, folders_.filePath(u"files"_s)} << Plugins::None
            << QByteArray("wayland") << QString();
        QTest::newRow("WAYLAND_DISPLAY as a path")
            << QStringList{u"WAYLAND_DISPLAY="_s + runtime_.filePath(u"wayland-live"_s)} << none
            << Plugins::Files << QByteArray("wayland") << QString();
        QTest::newRow("X11 dead, Wayland answers: Wayland")
            << QStringList{runtime, live, u"DISPLAY="_s + dead} << none << Plugins::Files
            << QByteArray("wayland") << QString();
        QTest::newRow("Wayland display answers nothing")
            << QStringList{runtime, u"WAYLAND_DISPLAY=wayland-none"_s} << none << Plugins::Files
            << QByteArray()
            << Prefix() + u"die Wayland-Anzeige „wayland-none“ (WAYLAND_DISPLAY) ist nicht erreichbar."_s;
        QTest::newRow("Wayland session type tries wayland-0")
            << QStringList{runtime, u"XDG_SESSION_TYPE=wayland"_s} << none << Plugins::Files << QByteArray()
            << Prefix() + u"die Wayland-Anzeige „wayland-0“ ist nicht erreichbar."_s;
        QTest::newRow("Wayland without XDG_RUNTIME_DIR")
            << QStringList{live} << none << Plugins::Files << QByteArray()
            << Prefix() +
                   u"die Wayland-Anzeige „wayland-live“ ist nicht erreichbar, da XDG_RUNTIME_DIR nicht gesetzt ist."_s;
        QTest::newRow("X11 and Wayland both dead: both named")
            << QStringList{runtime, u"WAYLAND_DISPLAY=wayland-none"_s, u"DISPLAY="_s + dead} << none
            << Plugins::Files << QByteArray()
            << Prefix() + x.arg(dead, u"DISPLAY"_s) +
                   u"; die Wayland-Anzeige „wayland-none“ (WAYLAND_DISPLAY) ist nicht erreichbar."_s;
    }

    void platform()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(Plugins, plugins);
        QFETCH(QByteArray, name);
        QFETCH(QString, problem);

        if (arguments.isEmpty() || arguments.front().startsWith(QLatin1Char('-'))) {
            arguments.prepend(u"/usr/bin/zelvano"_s);
        }
        const StartupEnvironment::Platform platform =
            StartupEnvironment(Environment(variables), arguments, Folders(plugins)).ChoosePlatform();
        const QString input =
            u"variables: %1; arguments: %2"_s.arg(variables.join(u' '), arguments.join(u' '));
        QVERIFY2(platform.problem == problem, qPrintable(input + u"\n got: "_s + platform.problem));
        QVERIFY2(platform.name == name,
                 qPrintable(input + u"\n got: "_s + QString::fromLatin1(platform.name)));
        QVERIFY(!platform.xConnection);
    }

    void sessionBus_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<bool>("busFile");
        QTest::addColumn<QByteArray>("address");

        QTest::newRow("address set: kept")
            << QStringList{u"DBUS_SESSION_BUS_ADDRESS=unix:path=/x"_s} << false << QByteArray();
        QTest::newRow("address set empty: kept")
            << QStringList{u"DBUS_SESSION_BUS_ADDRESS="_s} << false << QByteArray();
        QTest::newRow("bus file present: used") << QStringList{} << true << QByteArray();
        QTest::newRow("runtime dir without a bus: none") << QStringList{} << false << QByteArray("disabled:");
        QTest::newRow("no runtime dir: none")
            << QStringList{u"XDG_RUNTIME_DIR="_s} << false << QByteArray("disabled:");
    }

    void sessionBus()
    {
        QFETCH(QStringList, variables);
        QFETCH(bool, busFile);
        QFETCH(QByteArray, address);

        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        if (busFile) {
            QFile bus(runtime.filePath(u"bus"_s));
            QVERIFY(bus.open(QIODevice::WriteOnly));
        }
        variables.prepend(u"XDG_RUNTIME_DIR="_s + runtime.path());
        const QByteArray got = StartupEnvironment(Environment(variables), {}, {}).SessionBusAddress();
        QVERIFY2(got == address, qPrintable(variables.join(u' ') + u"\n got: "_s + QString::fromLatin1(got)));
    }

private:
    // Later entries win, as a later assignment does in a shell.
    static QProcessEnvironment Environment(const QStringList& variables)
    {
        QProcessEnvironment environment;
        for (const QString& variable : variables) {
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        }
        return environment;
    }

    QStringList Folders(Plugins plugins) const
    {
        switch (plugins) {
        case Plugins::Qt: {
            QStringList folders;
            for (const QString& folder : QCoreApplication::libraryPaths()) {
                folders.append(folder + u"/platforms"_s);
            }
            return folders;
        }
        case Plugins::None:
            return {folders_.filePath(u"none"_s)};
        case Plugins::Files:
            return {folders_.filePath(u"files"_s)};
        case Plugins::OffscreenRenamed:
            return {folders_.filePath(u"renamed"_s)};
        }
        return {};
    }

    QTemporaryDir runtime_;
    QTemporaryDir folders_;
    int listener_ = -1;
};

QTEST_APPLESS_MAIN(StartupEnvironmentTest)
#include "StartupEnvironmentTest.moc"

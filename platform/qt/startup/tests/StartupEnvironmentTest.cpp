// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/StartupEnvironment.h"

#include <chrono>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using zelvano::StartupEnvironment;

class StartupEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    // What a variable or the program name holds reaches the terminal as one
    // line that cannot steer it.
    void escaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");

        QTest::newRow("plain text and German quotes stay") << u"„:0“ äß €"_s << u"„:0“ äß €"_s;
        QTest::newRow("newline and tab") << u"a\nb\tc"_s << u"a\\x0ab\\x09c"_s;
        QTest::newRow("escape sequence") << u"\x1b[2J\x1b]0;x\x07"_s << u"\\x1b[2J\\x1b]0;x\\x07"_s;
        QTest::newRow("first and last C0, DEL, C1")
            << u"\x01\x1f\x7f\u0080\u009f"_s << u"\\x01\\x1f\\x7f\\x80\\x9f"_s;
        QTest::newRow("space and the first printable after C1 stay") << u" \u00a0"_s << u" \u00a0"_s;
        QTest::newRow("right-to-left override") << u"a\u202eb"_s << u"a\\u202eb"_s;
        QTest::newRow("line and paragraph separators") << u"\u2028\u2029"_s << u"\\u2028\\u2029"_s;
        QTest::newRow("backslash, so an escape cannot be faked") << u"\\x1b"_s << u"\\x5cx1b"_s;
        QTest::newRow("a character beyond the BMP stays") << u"\U0001F600"_s << u"\U0001F600"_s;
        QTest::newRow("a format character beyond the BMP") << u"\U000E0001"_s << u"\\ue0001"_s;
    }

    void escaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(StartupEnvironment::Escaped(text), escaped);
    }

    // What Qt reads as it comes up: X11 first unless the user chose, and no
    // D-Bus autolaunch where no session bus is known.
    void environment_data()
    {
        QTest::addColumn<QStringList>("variables"); // NAME=VALUE; the runtime dir is a fresh one
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("busFile");
        QTest::addColumn<QString>("bus");
        QTest::addColumn<QString>("platform");

        QTest::newRow("nothing known: X11 alone, no bus")
            << QStringList{} << QStringList{} << false << u"disabled:"_s << u"xcb"_s;
        QTest::newRow("a bus address is kept") << QStringList{u"DBUS_SESSION_BUS_ADDRESS=unix:path=/x"_s}
                                               << QStringList{} << false << u"unix:path=/x"_s << u"xcb"_s;
        QTest::newRow("an empty bus address is kept too")
            << QStringList{u"DBUS_SESSION_BUS_ADDRESS="_s} << QStringList{} << false << QString() << u"xcb"_s;
        QTest::newRow("the runtime dir's bus is used")
            << QStringList{} << QStringList{} << true << u"(unset)"_s << u"xcb"_s;
        QTest::newRow("no runtime dir: no bus")
            << QStringList{u"XDG_RUNTIME_DIR="_s} << QStringList{} << false << u"disabled:"_s << u"xcb"_s;
        QTest::newRow("a Wayland display named: X11, then Wayland")
            << QStringList{u"WAYLAND_DISPLAY=wayland-1"_s} << QStringList{} << false << u"disabled:"_s
            << u"xcb;wayland"_s;
        QTest::newRow("a Wayland session: X11, then Wayland")
            << QStringList{u"XDG_SESSION_TYPE=wayland"_s} << QStringList{} << false << u"disabled:"_s
            << u"xcb;wayland"_s;
        QTest::newRow("the user's variable stands")
            << QStringList{u"QT_QPA_PLATFORM=wayland"_s, u"WAYLAND_DISPLAY=w"_s} << QStringList{} << false
            << u"disabled:"_s << u"wayland"_s;
        QTest::newRow("the user's switch stands")
            << QStringList{} << QStringList{u"-platform"_s, u"wayland"_s} << false << u"disabled:"_s
            << u"(unset)"_s;
        QTest::newRow("the switch with two dashes too")
            << QStringList{} << QStringList{u"--platform"_s, u"wayland"_s} << false << u"disabled:"_s
            << u"(unset)"_s;
    }

    void environment()
    {
        QFETCH(QStringList, variables);
        QFETCH(QStringList, arguments);
        QFETCH(bool, busFile);
        QFETCH(QString, bus);
        QFETCH(QString, platform);

        const char* const names[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY",
                                     "XDG_SESSION_TYPE",         "QT_QPA_PLATFORM", "NO_AT_BRIDGE"};
        std::vector<std::pair<const char*, QByteArray>> saved;
        for (const char* name : names) {
            if (qEnvironmentVariableIsSet(name)) {
                saved.emplace_back(name, qgetenv(name));
            }
            qunsetenv(name);
        }
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        if (busFile) {
            QFile file(runtime.filePath(u"bus"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        variables.prepend(u"XDG_RUNTIME_DIR="_s + runtime.path());
        for (const QString& variable : variables) {
            qputenv(variable.section(u'=', 0, 0).toLocal8Bit(), variable.section(u'=', 1).toLocal8Bit());
        }
        arguments.prepend(u"zelvano"_s);
        std::vector<QByteArray> bytes;
        std::vector<char*> argv;
        for (const QString& argument : arguments) {
            bytes.push_back(argument.toLocal8Bit());
        }
        for (QByteArray& argument : bytes) {
            argv.push_back(argument.data());
        }
        int argc = static_cast<int>(argv.size());
        StartupEnvironment::Prepare(argc, argv.data());
        StartupEnvironment::Confirm(); // this test's application is up
        const auto value = [](const char* name) {
            return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : u"(unset)"_s;
        };
        const QString got = value("DBUS_SESSION_BUS_ADDRESS") + u' ' + value("QT_QPA_PLATFORM") + u' ' +
                            value("NO_AT_BRIDGE");
        for (const char* name : names) {
            qunsetenv(name);
        }
        for (const auto& [name, old] : saved) {
            qputenv(name, old);
        }
        QCOMPARE(got, bus + u' ' + platform + u" 1"_s);
    }

    // A factor at which no usable window can result is left out, with a line, and the window opens as
    // without it; any other, and one that Qt itself cannot read and so ignores, stays. A per-screen factor
    // counts times the global one; one in order becomes 1, so that the next stays on its screen.
    void scaleFactor_data()
    {
        QTest::addColumn<QString>("global");  // QT_SCALE_FACTOR, "-" for unset
        QTest::addColumn<QString>("screens"); // QT_SCREEN_SCALE_FACTORS, "-" for unset
        QTest::addColumn<QString>("kept");    // both afterwards, "GLOBAL SCREENS"

        const QString unset = u"-"_s;
        QTest::newRow("2") << u"2"_s << unset << u"2 -"_s;
        QTest::newRow("0.5, the smallest") << u"0.5"_s << unset << u"0.5 -"_s;
        QTest::newRow("0.499, just below") << u"0.499"_s << unset << u"- -"_s;
        QTest::newRow("51.2, the largest") << u"51.2"_s << unset << u"51.2 -"_s;
        QTest::newRow("51.21, just above") << u"51.21"_s << unset << u"- -"_s;
        QTest::newRow("1e-3: one pixel") << u"1e-3"_s << unset << u"- -"_s;
        QTest::newRow("1e-4: no window at all") << u"1e-4"_s << unset << u"- -"_s;
        QTest::newRow("1e4: far larger than any screen") << u"1e4"_s << unset << u"- -"_s;
        QTest::newRow("1e10") << u"1e10"_s << unset << u"- -"_s;
        QTest::newRow("no number: Qt ignores it") << u"abc"_s << unset << u"abc -"_s;
        for (const QString& factor : {u"0"_s, u"-0"_s, u"-1"_s, u"nan"_s, u"inf"_s}) {
            QTest::addRow("%s", qPrintable(factor)) << factor << unset << u"- -"_s;
        }
        QTest::newRow("screens: usable ones stay")
            << unset << u"2;0.001;51.2;abc"_s << u"- 2;0.001;51.2;abc"_s;
        QTest::newRow("screens: 1e10 alone") << unset << u"1e10"_s << u"- 1"_s;
        QTest::newRow("screens: one in order") << unset << u"2;51.21;3"_s << u"- 2;1;3"_s;
        QTest::newRow("screens: one by name goes") << unset << u"a=2;b=inf"_s << u"- a=2"_s;
        QTest::newRow("screens: times the global one") << u"2"_s << u"25.6;25.61"_s << u"2 25.6;1"_s;
        QTest::newRow("screens: times a global one left out") << u"1e10"_s << u"51.2"_s << u"- 51.2"_s;
    }

    void scaleFactor()
    {
        QFETCH(QString, global);
        QFETCH(QString, screens);
        QFETCH(QString, kept);

        const auto set = [](const char* name, const QString& value) {
            if (value == u"-") {
                qunsetenv(name);
            } else {
                qputenv(name, value.toLatin1());
            }
        };
        const auto get = [](const char* name) {
            return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name) : u"-"_s;
        };
        set("QT_SCALE_FACTOR", global);
        set("QT_SCREEN_SCALE_FACTORS", screens);
        int argc = 1;
        char name[] = "zelvano";
        char* argv[] = {name, nullptr};
        StartupEnvironment::Prepare(argc, argv);
        StartupEnvironment::Confirm(); // this test's application is up
        const QString got = get("QT_SCALE_FACTOR") + u' ' + get("QT_SCREEN_SCALE_FACTORS");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        QCOMPARE(got, kept);
    }

    // A display that answers is not silent, even where the thread that waits for its bytes takes each one the
    // moment it comes, before anyone else could see it there, as Qt's reader of the X socket does on a busy
    // machine. Run in a child, as a start that ends ends the process; longer than the five-second bound.
    void answeringDisplay()
    {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            int argc = 1;
            char name[] = "zelvano";
            char* argv[] = {name, nullptr};
            StartupEnvironment::Prepare(argc, argv);
            int ends[2];
            if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
                _exit(2);
            }
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(7);
            char byte = 'x';
            while (std::chrono::steady_clock::now() < until) {
                if (write(ends[0], &byte, 1) != 1 || read(ends[1], &byte, 1) != 1) {
                    _exit(2);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            StartupEnvironment::Confirm();
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the child was killed");
        QCOMPARE(WEXITSTATUS(status), 0); // 1: the start was ended, the line is on stderr above
    }
};

QTEST_MAIN(StartupEnvironmentTest)
#include "StartupEnvironmentTest.moc"

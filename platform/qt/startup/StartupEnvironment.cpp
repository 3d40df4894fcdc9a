// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/StartupEnvironment.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>

#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include "platform/qt/startup/StartupWatch.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvano {

namespace {

// The one start being watched; Prepare() replaces it, and it lives on to take Qt's messages.
std::unique_ptr<StartupWatch> watch;

// A factor is usable where a window laid out for the smallest desktop screen, 640 pixels wide, can be drawn
// on some screen: each of its pixels at least half a device pixel (below, its one-pixel lines and gaps round
// to nothing) and the whole within the 32,768 pixels that X11's coordinates reach.
constexpr double kSmallestFactor = 0.5;
constexpr double kLargestFactor = 32768.0 / 640.0; // 51.2

QString German(double number)
{
    return QLocale(QLocale::German).toString(number, 'g', 3);
}

void Say(const QString& program, const QString& text)
{
    const std::string line = StartupEnvironment::Escaped(program + u": "_s + text).toStdString() + '\n';
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
}

// Qt takes any number for the factors, and shows no window, a window of one pixel, one far larger than the
// screen, or none for ever. The variables are meant for every Qt program of the desktop; this one leaves out
// a factor at which no usable window can result, says so, and opens as without it.
void LeaveOutUnusableFactors(const QString& program)
{
    bool parsed = false;
    double global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&parsed);
    if (!parsed) {
        global = 1; // no number: Qt ignores it too
    } else if (!(global >= kSmallestFactor && global <= kLargestFactor)) {
        Say(program,
            u"QT_SCALE_FACTOR „%1“ bleibt unbeachtet: ein Skalierungsfaktor muss eine Zahl von %2 bis "_s
            u"%3 sein."_s.arg(qEnvironmentVariable("QT_SCALE_FACTOR"), German(kSmallestFactor),
                              German(kLargestFactor)));
        qunsetenv("QT_SCALE_FACTOR");
        global = 1;
    }
    if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return;
    }
    // Entries "factor" (one per screen, in order) or "name=factor"; Qt raises a screen's factor below 1 to 1
    // and drops one that is no number above 0, so only the large ones are left to leave out. One in order
    // becomes 1, which keeps the next on its screen.
    QStringList kept;
    for (const QString& entry : qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(u';')) {
        const qsizetype equals = entry.lastIndexOf(u'=');
        bool number = false;
        const double factor = entry.mid(equals + 1).toDouble(&number);
        if (!number || !(factor > 0) || global * std::max(factor, 1.0) <= kLargestFactor) {
            kept.append(entry);
            continue;
        }
        Say(program,
            u"QT_SCREEN_SCALE_FACTORS: „%1“ bleibt unbeachtet: ein Skalierungsfaktor, mit "_s
            u"QT_SCALE_FACTOR malgenommen, darf höchstens %2 sein."_s.arg(entry, German(kLargestFactor)));
        if (equals < 0) {
            kept.append(u"1"_s);
        }
    }
    qputenv("QT_SCREEN_SCALE_FACTORS", kept.join(u';').toLocal8Bit());
}

} // namespace

int& StartupEnvironment::Prepare(int& argc, char** argv)
{
    watch.reset();
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const QString program = QFileInfo(arguments.value(0)).fileName();
    // Without a known session bus D-Bus autolaunches one for the X display: a child process at every start.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") &&
        !QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/bus"_s)) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    // Only X11 lets a program place its window (XWayland too), so it goes first; Qt falls back to the next.
    if (!arguments.contains(u"-platform"_s) && !arguments.contains(u"--platform"_s) &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                             qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
        qputenv("QT_QPA_PLATFORM", wayland ? "xcb;wayland" : "xcb");
    }
    LeaveOutUnusableFactors(program.isEmpty() ? u"zelvano"_s : program);
    // GTK, brought up by Qt's desktop theme on GNOME, would list the program again, empty, via its bridge.
    qputenv("NO_AT_BRIDGE", "1");
    watch = std::make_unique<StartupWatch>(std::move(arguments));
    return argc;
}

void StartupEnvironment::Confirm()
{
    watch->Confirm();
}

QString StartupEnvironment::Escaped(const QString& text)
{
    QString escaped;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category kind = QChar::category(c);
        if (c == u'\\' || kind == QChar::Other_Control || kind == QChar::Other_Format ||
            kind == QChar::Separator_Line || kind == QChar::Separator_Paragraph) {
            escaped += (c < 0x100 ? u"\\x%1"_s : u"\\u%1"_s).arg(uint{c}, c < 0x100 ? 2 : 4, 16, QChar(u'0'));
        } else {
            escaped += QString::fromUcs4(&c, 1);
        }
    }
    return escaped;
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/StartupEnvironment.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace zelvano {

namespace {

QStringList arguments;
QStringList missing;             // platforms whose plugin Qt did not find
std::vector<std::string> silent; // for each platform listed, its line if it never answers
std::atomic<int> given = 0;      // platforms that Qt has given up on
QtMessageHandler previous = nullptr;
std::vector<std::pair<QtMsgType, QString>> held; // the rest of what Qt says, until it is up

// Qt's switch "-name" or "--name" (the last one counts; an empty "-display" is none), else the variable.
QString Setting(const QString& name, const char* variable)
{
    QString value = qEnvironmentVariable(variable);
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if ((arguments[i] == u"-"_s + name || arguments[i] == u"--"_s + name) &&
            (!arguments[++i].isEmpty() || name != u"display")) {
            value = arguments[i];
        }
    }
    return value;
}

// Qt's platform list, by name, as Qt reads it.
QStringList Platforms()
{
    QStringList names;
    for (const QString& entry : Setting(u"platform"_s, "QT_QPA_PLATFORM").split(u';')) {
        names.append(entry.section(u':', 0, 0).toLower());
    }
    names.removeAll(QString());
    return names;
}

// libwayland looks for a display named by a relative path in XDG_RUNTIME_DIR only, so without it Wayland is
// out of reach whatever runs.
bool WaylandWithoutRuntimeDir()
{
    return !qEnvironmentVariableIsSet("WAYLAND_SOCKET") &&
           !qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s).startsWith(u'/') &&
           !qEnvironmentVariable("XDG_RUNTIME_DIR").startsWith(u'/');
}

// There libwayland writes its own English line before Qt gives up on the platform; the German one names the
// cause, so libwayland's is dropped. Only then: this process will never talk to a Wayland display.
void QuietWayland()
{
    using Handler = void (*)(const char*, va_list);
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY);
    void* set = library != nullptr ? dlsym(library, "wl_log_set_handler_client") : nullptr;
    if (set != nullptr) {
        reinterpret_cast<void (*)(Handler)>(set)([](const char* /*format*/, va_list /*arguments*/) {});
    }
}

// What is wrong with platform: its display does not answer (silence), or Qt could not bring it up.
QString Problem(const QString& platform, bool silence)
{
    const QString verdict = silence ? u"antwortet nicht"_s : u"ist nicht erreichbar"_s;
    const QString display = Setting(u"display"_s, "DISPLAY");
    const bool wayland = platform.startsWith(u"wayland");
    if (missing.contains(platform)) {
        return wayland ? u"Qts Wayland-Modul fehlt (Debian-Paket qt6-wayland)"_s
                       : u"die Qt-Plattform „%1“ gibt es nicht"_s.arg(platform);
    }
    const QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s);
    if (wayland && WaylandWithoutRuntimeDir()) {
        return u"XDG_RUNTIME_DIR ist nicht gesetzt oder kein absoluter Pfad, und nur dort findet sich die "_s
               u"Wayland-Anzeige „%1“"_s.arg(socket);
    }
    if (wayland) {
        return u"die Wayland-Anzeige „%1“ "_s.arg(socket) + verdict;
    }
    if (platform != u"xcb") {
        return u"die Qt-Plattform „%1“ "_s.arg(platform) +
               (silence ? verdict : u"lässt sich nicht starten"_s);
    }
    if (!display.isEmpty()) {
        return u"die X-Anzeige „%1“ "_s.arg(display) + verdict;
    }
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ? u"DISPLAY ist nicht gesetzt"_s
                                                        : u"weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt"_s;
}

// The program's file name, as the lines begin with it.
QString Program()
{
    const QString program = QFileInfo(arguments.value(0)).fileName();
    return program.isEmpty() ? u"zelvano"_s : program;
}

std::string Line(const QString& problem)
{
    return StartupEnvironment::Escaped(Program() + u": Das Fenster kann nicht geöffnet werden: "_s + problem +
                                       u'.')
               .toStdString() +
           '\n';
}

// Only write(2) and _exit(2): this may run beside Qt, on the watch's thread, with Qt anywhere.
void Leave(const std::string& line)
{
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
}

// While Qt comes up it waits for nothing but its display, and a display that answers, however slowly, wakes
// the thread that reads it. So the watch counts how often the kernel has switched the program's other threads
// off a processor: unchanged for the bound, and none of them running or queued to run, the display is silent
// and the start ends with its line. Bytes are not watched on the socket itself: the thread that reads them
// may take them before a second watcher looks, and then they were never there for it. Time the program spends
// working (or queued for a processor on a loaded machine) is not the display's silence.
constexpr std::chrono::seconds kSilence{5};
std::thread watcher;
int wake = -1; // written to end the watch

// What the process's threads other than the caller do: whether one is running, queued to run or in an
// uninterruptible wait (disk), and how often all of them have been switched off a processor so far.
struct Threads {
    bool busy = false;
    std::uint64_t switches = 0;
};

// Reads /proc/self/task; without it nothing is busy and nothing switches, so a start that takes longer than
// the bound ends.
Threads Others()
{
    Threads threads;
    const std::string self = std::to_string(gettid());
    DIR* folder = opendir("/proc/self/task");
    if (folder == nullptr) {
        return threads;
    }
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.' || entry->d_name == self) {
            continue;
        }
        std::array<char, 4096> text{};
        const std::string path = "/proc/self/task/" + std::string(entry->d_name) + "/status";
        if (FILE* file = std::fopen(path.c_str(), "re")) {
            const std::size_t length = std::fread(text.data(), 1, text.size() - 1, file);
            std::fclose(file);
            const std::string_view status(text.data(), length);
            // "State:\tS (sleeping)", and the two counts, each a line "name:\tnumber".
            if (const std::size_t state = status.find("State:\t");
                state != std::string_view::npos && state + 7 < length) {
                threads.busy = threads.busy || status[state + 7] == 'R' || status[state + 7] == 'D';
            }
            for (const std::string_view name :
                 {"\nvoluntary_ctxt_switches:", "\nnonvoluntary_ctxt_switches:"}) {
                if (const std::size_t at = status.find(name); at != std::string_view::npos) {
                    threads.switches += std::strtoull(status.data() + at + name.size(), nullptr, 10);
                }
            }
        }
    }
    closedir(folder);
    return threads;
}

// Runs on its own thread until wake is written.
void Watch()
{
    using Clock = std::chrono::steady_clock;
    pollfd woken{wake, POLLIN, 0};
    Clock::time_point quietSince = Clock::now();
    std::uint64_t switches = Others().switches;
    while (poll(&woken, 1, 100) <= 0) {
        const Clock::time_point now = Clock::now();
        const Threads threads = Others();
        if (threads.busy || threads.switches != switches) {
            quietSince = now;
        }
        switches = threads.switches;
        if (now - quietSince >= kSilence) {
            Leave(silent[std::min(static_cast<std::size_t>(given.load()), silent.size() - 1)]);
        }
    }
}

void StopWatch()
{
    if (watcher.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
        watcher.join();
        close(wake);
    }
}

// Qt names each platform that it gives up on, and then aborts. What its platforms say is about those it
// passed over (no X display in a Wayland session), not news for the user; the rest waits for the window.
void Take(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        QStringList problems;
        for (const QString& platform : Platforms()) {
            problems.append(Problem(platform, false));
        }
        problems.removeDuplicates();
        Leave(Line(problems.isEmpty() ? u"die Qt-Plattformliste ist leer"_s : problems.join(u"; "_s)));
    }
    if (QByteArrayView(context.category) == "qt.qpa.plugin" && message.startsWith(u"Could not")) {
        if (message.startsWith(u"Could not find")) {
            missing.append(message.section(u'"', 1, 1));
        }
        ++given;
    } else if (context.category != nullptr && !QByteArrayView(context.category).startsWith("qt.qpa")) {
        held.emplace_back(type, message);
    }
}

// Once Qt is up: Qt (6.4) says in English that the display went away and ends the program; the line is ours.
void Pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(u"The X11 connection broke") || message.startsWith(u"The Wayland connection ")) {
        // Qt's Wayland client may say it on two threads at once; the first one's line ends the program.
        static std::atomic_flag leaving;
        while (leaving.test_and_set()) {
            pause();
        }
        const QString display =
            QGuiApplication::platformName().startsWith(u"wayland")
                ? u"Wayland-Anzeige „%1“"_s.arg(qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s))
                : u"X-Anzeige „%1“"_s.arg(Setting(u"display"_s, "DISPLAY"));
        Leave(StartupEnvironment::Escaped(Program() + u": Die Verbindung zur "_s + display +
                                          u" ist abgebrochen; das Programm endet."_s)
                  .toStdString() +
              '\n');
    }
    previous(type, context, message);
}

} // namespace

int& StartupEnvironment::Prepare(int& argc, char** argv)
{
    arguments.clear();
    missing.clear();
    StopWatch();
    silent.clear();
    given = 0;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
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
    // Qt takes any number for the factor, and at 0 or below (or not finite) shows no window or crashes. The
    // variable is meant for every Qt program of the desktop; this one opens unscaled and says why.
    bool parsed = false;
    const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&parsed);
    if (parsed && !(std::isfinite(factor) && factor > 0)) {
        const std::string line =
            Escaped(Program() +
                    u": QT_SCALE_FACTOR „%1“ bleibt unbeachtet: ein Skalierungsfaktor muss eine "_s
                    u"Zahl größer als 0 sein."_s.arg(qEnvironmentVariable("QT_SCALE_FACTOR")))
                .toStdString() +
            '\n';
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
        qunsetenv("QT_SCALE_FACTOR");
    }
    // GTK, brought up by Qt's desktop theme on GNOME, would list the program again, empty, via its bridge.
    qputenv("NO_AT_BRIDGE", "1");
    for (const QString& platform : Platforms()) {
        silent.push_back(Line(Problem(platform, true)));
        if (platform.startsWith(u"wayland") && WaylandWithoutRuntimeDir()) {
            QuietWayland();
        }
    }
    silent.push_back(Line(u"die Anzeige antwortet nicht"_s));
    if (const QtMessageHandler before = qInstallMessageHandler(Take); before != Take && before != Pass) {
        previous = before;
    }
    // A silent display holds Qt forever, a dropped TCP connection minutes.
    wake = eventfd(0, EFD_CLOEXEC);
    watcher = std::thread(Watch);
    return argc;
}

void StartupEnvironment::Confirm()
{
    StopWatch();
    if (QGuiApplication::primaryScreen() == nullptr) {
        Leave(Line(u"die Qt-Plattform „%1“ findet keinen Bildschirm"_s.arg(QGuiApplication::platformName())));
    }
    qInstallMessageHandler(Pass);
    for (const auto& [type, message] : std::exchange(held, {})) {
        qt_message_output(type, QMessageLogContext(), message);
    }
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

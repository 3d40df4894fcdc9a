// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/StartupWatch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <dlfcn.h>
#include <new>
#include <poll.h>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include "platform/qt/startup/StartupEnvironment.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvano {

namespace {

// Qt's message handler is a plain function without a context, so it finds the watch through this one pointer.
StartupWatch* watching = nullptr;

// A display that has said nothing for this long while Qt waits for it is silent; so is a session bus.
constexpr std::chrono::seconds kSilence{5};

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

std::int64_t Nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Whether a thread other than the caller is running, queued to run or waiting for a disk, from
// /proc/self/task; false where /proc cannot be read.
bool OthersBusy()
{
    const std::string self = std::to_string(gettid());
    DIR* folder = opendir("/proc/self/task");
    if (folder == nullptr) {
        return false;
    }
    bool busy = false;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.' || entry->d_name == self) {
            continue;
        }
        std::array<char, 512> text{};
        const std::string path = "/proc/self/task/" + std::string(entry->d_name) + "/status";
        if (FILE* file = std::fopen(path.c_str(), "re")) {
            const std::size_t length = std::fread(text.data(), 1, text.size() - 1, file);
            std::fclose(file);
            const std::string_view status(text.data(), length);
            // "State:\tS (sleeping)"
            if (const std::size_t state = status.find("State:\t");
                state != std::string_view::npos && state + 7 < length) {
                busy = busy || status[state + 7] == 'R' || status[state + 7] == 'D';
            }
        }
    }
    closedir(folder);
    return busy;
}

} // namespace

StartupWatch::StartupWatch(QStringList arguments)
    : arguments_(std::move(arguments))
    , memoryLine_(Line(MemoryProblem()))
    , memoryEndLine_(StartupEnvironment::Escaped(
                         Program() + u": Der Arbeitsspeicher reicht nicht mehr; das Programm endet."_s)
                         .toStdString() +
                     '\n')
{
    // Memory that runs out where nothing catches it ends the program through here, with the line; so does a
    // library that takes a failed allocation for memory (fontconfig 2.14 in Qt's font fallback).
    if (std::get_terminate() != Terminate) {
        previousTerminate_ = std::set_terminate(Terminate);
        struct sigaction fault {};
        fault.sa_handler = Fault;
        sigemptyset(&fault.sa_mask);
        sigaction(SIGSEGV, &fault, &previousFaults_[0]);
        sigaction(SIGBUS, &fault, &previousFaults_[1]);
    }
    for (const QString& platform : Platforms()) {
        silent_.push_back(Line(Problem(platform, true)));
        if (platform.startsWith(u"wayland") && WaylandWithoutRuntimeDir()) {
            QuietWayland();
        }
    }
    silent_.push_back(Line(u"die Anzeige antwortet nicht"_s));
    if (const QtMessageHandler before = qInstallMessageHandler(Take); before != Take && before != Pass) {
        previous_ = before;
    }
    watching = this;
    // Where no address is set, libdbus takes the runtime folder's bus (where there is none, Prepare() has
    // said "disabled:").
    QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        bus = u"unix:path="_s + qEnvironmentVariable("XDG_RUNTIME_DIR") + u"/bus"_s;
    }
    busAsked_ = bus_.Start(bus);
    // A silent display holds Qt forever, a dropped TCP connection minutes.
    wake_ = eventfd(0, EFD_CLOEXEC);
    try {
        watcher_ = std::thread(&StartupWatch::Watch, this);
    } catch (const std::system_error&) {
        // Under an address-space limit the thread's stack is what cannot be had.
        Leave(MemoryShort() ? memoryLine_ : Line(u"es lässt sich kein weiterer Thread starten"_s));
    }
}

StartupWatch::~StartupWatch()
{
    Stop();
    if (watching == this) {
        watching = nullptr;
        qInstallMessageHandler(previous_);
    }
}

void StartupWatch::Confirm()
{
    Stop();
    if (QGuiApplication::primaryScreen() == nullptr) {
        Leave(Line(u"die Qt-Plattform „%1“ findet keinen Bildschirm"_s.arg(QGuiApplication::platformName())));
    }
    if (busAsked_ && !bus_.Answered(kSilence)) {
        // Read once, at the first connection: from here on nothing connects to it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        const std::string line = StartupEnvironment::Escaped(
                                     Program() + u": Der Sitzungsbus (D-Bus) antwortet nicht; das Programm "_s
                                                 u"läuft ohne ihn, und Bildschirmleser erreichen es nicht."_s)
                                     .toStdString() +
                                 '\n';
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    }
    started_ = true;
    qInstallMessageHandler(Pass);
    for (const auto& [type, message] : std::exchange(held_, {})) {
        qt_message_output(type, QMessageLogContext(), message);
    }
}

QString StartupWatch::Setting(const QString& name, const char* variable) const
{
    QString value = qEnvironmentVariable(variable);
    for (qsizetype i = 1; i + 1 < arguments_.size(); ++i) {
        if ((arguments_[i] == u"-"_s + name || arguments_[i] == u"--"_s + name) &&
            (!arguments_[++i].isEmpty() || name != u"display")) {
            value = arguments_[i];
        }
    }
    return value;
}

QString StartupWatch::Program() const
{
    const QString program = QFileInfo(arguments_.value(0)).fileName();
    return program.isEmpty() ? u"zelvano"_s : program;
}

std::string StartupWatch::Line(const QString& problem) const
{
    return StartupEnvironment::Escaped(Program() + u": Das Fenster kann nicht geöffnet werden: "_s + problem +
                                       u'.')
               .toStdString() +
           '\n';
}

QString StartupWatch::MemoryProblem()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        return u"der Arbeitsspeicher reicht nicht (der Adressraum ist auf %1 MiB begrenzt)"_s.arg(
            QLocale(QLocale::German).toString(static_cast<qulonglong>(limit.rlim_cur >> 20)));
    }
    return u"der Arbeitsspeicher reicht nicht"_s;
}

bool StartupWatch::MemoryShort()
{
    // Where Qt gives up on its platform for want of memory, a window would still need some 10 MiB more
    // (measured under address-space limits); where not even 16 MiB can be had, memory is the cause.
    constexpr std::size_t kNeeded = std::size_t{16} << 20;
    void* room = mmap(nullptr, kNeeded, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) {
        return errno == ENOMEM;
    }
    munmap(room, kNeeded);
    return false;
}

void StartupWatch::Leave(const std::string& line)
{
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
}

QStringList StartupWatch::Platforms() const
{
    QStringList names;
    for (const QString& entry : Setting(u"platform"_s, "QT_QPA_PLATFORM").split(u';')) {
        names.append(entry.section(u':', 0, 0).toLower());
    }
    names.removeAll(QString());
    return names;
}

QString StartupWatch::Problem(const QString& platform, bool silence) const
{
    const QString verdict = silence ? u"antwortet nicht"_s : u"ist nicht erreichbar"_s;
    const QString display = Setting(u"display"_s, "DISPLAY");
    const bool wayland = platform.startsWith(u"wayland");
    if (missing_.contains(platform)) {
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

// While Qt comes up it waits for nothing but its display, and a display that answers, however slowly, wakes
// the thread that reads it. So the watch counts how often the kernel has switched the program's other threads
// off a processor and how much processor time they have had, both from getrusage(2) and the clocks, which
// need no /proc: unchanged for the bound (and, where /proc can be read, none of them queued to run or waiting
// for a disk), the display is silent and the start ends with its line. Bytes are not watched on the socket
// itself: the thread that reads them may take them before a second watcher looks, and then they were never
// there.
StartupWatch::Activity StartupWatch::Others()
{
    // The process first, the caller's own share after: the share can only have grown in between, so the
    // others' figures come out low, never high, and a later sample is compared with the highest seen.
    rusage process{};
    rusage own{};
    const std::int64_t processTime = Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
    getrusage(RUSAGE_SELF, &process);
    getrusage(RUSAGE_THREAD, &own);
    const std::int64_t ownTime = Nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    Activity activity;
    activity.switches = static_cast<std::uint64_t>(process.ru_nvcsw + process.ru_nivcsw) -
                        static_cast<std::uint64_t>(own.ru_nvcsw + own.ru_nivcsw);
    activity.cpuNanoseconds = processTime - ownTime;
    activity.busy = OthersBusy();
    return activity;
}

void StartupWatch::Watch()
{
    using Clock = std::chrono::steady_clock;
    // More processor time than the two readings' own skew (microseconds) is work.
    constexpr std::int64_t kWork = 1'000'000;
    pollfd woken{wake_, POLLIN, 0};
    Clock::time_point quietSince = Clock::now();
    Activity seen = Others();
    while (poll(&woken, 1, 100) <= 0) {
        const Clock::time_point now = Clock::now();
        const Activity activity = Others();
        if (activity.busy || activity.switches > seen.switches ||
            activity.cpuNanoseconds - seen.cpuNanoseconds > kWork) {
            quietSince = now;
            seen.switches = std::max(seen.switches, activity.switches);
            seen.cpuNanoseconds = std::max(seen.cpuNanoseconds, activity.cpuNanoseconds);
        }
        if (now - quietSince >= kSilence) {
            Leave(silent_[std::min(static_cast<std::size_t>(given_.load()), silent_.size() - 1)]);
        }
    }
}

void StartupWatch::Stop()
{
    if (watcher_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
        watcher_.join();
    }
    if (wake_ >= 0) {
        close(wake_);
        wake_ = -1;
    }
}

// Qt names each platform that it gives up on, and then aborts. What its platforms say is about those it
// passed over (no X display in a Wayland session), not news for the user; the rest waits for the window.
void StartupWatch::Take(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    StartupWatch& self = *watching;
    if (type == QtFatalMsg) {
        if (MemoryShort()) {
            Leave(self.memoryLine_);
        }
        QStringList problems;
        for (const QString& platform : self.Platforms()) {
            problems.append(self.Problem(platform, false));
        }
        problems.removeDuplicates();
        Leave(self.Line(problems.isEmpty() ? u"die Qt-Plattformliste ist leer"_s : problems.join(u"; "_s)));
    }
    if (QByteArrayView(context.category) == "qt.qpa.plugin" && message.startsWith(u"Could not")) {
        if (message.startsWith(u"Could not find")) {
            self.missing_.append(message.section(u'"', 1, 1));
        }
        ++self.given_;
    } else if (context.category != nullptr && !QByteArrayView(context.category).startsWith("qt.qpa")) {
        self.held_.emplace_back(type, message);
    }
}

// Once Qt is up: Qt (6.4) says in English that the display went away and ends the program; the line is ours.
void StartupWatch::Pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const StartupWatch& self = *watching;
    if (message.startsWith(u"The X11 connection broke") || message.startsWith(u"The Wayland connection ")) {
        // Qt's Wayland client may say it on two threads at once; the first one's line ends the program.
        static std::atomic_flag leaving;
        while (leaving.test_and_set()) {
            pause();
        }
        const QString display =
            QGuiApplication::platformName().startsWith(u"wayland")
                ? u"Wayland-Anzeige „%1“"_s.arg(qEnvironmentVariable("WAYLAND_DISPLAY", u"wayland-0"_s))
                : u"X-Anzeige „%1“"_s.arg(self.Setting(u"display"_s, "DISPLAY"));
        Leave(StartupEnvironment::Escaped(self.Program() + u": Die Verbindung zur "_s + display +
                                          u" ist abgebrochen; das Programm endet."_s)
                  .toStdString() +
              '\n');
    }
    self.previous_(type, context, message);
}

void StartupWatch::Fault(int signal)
{
    if (watching != nullptr && MemoryShort()) {
        Leave(watching->started_ ? watching->memoryEndLine_ : watching->memoryLine_);
    }
    // Returned, the fault comes again and goes where it went before (the default's core, a sanitizer's
    // report).
    sigaction(signal, &previousFaults_[signal == SIGSEGV ? 0 : 1], nullptr);
}

void StartupWatch::Terminate()
{
    // Only for memory: any other exception that reaches here is a fault, and the handler before says so.
    if (watching != nullptr) {
        try {
            if (const std::exception_ptr thrown = std::current_exception()) {
                std::rethrow_exception(thrown);
            }
        } catch (const std::bad_alloc&) {
            Leave(watching->started_ ? watching->memoryEndLine_ : watching->memoryLine_);
        } catch (...) {
        }
    }
    if (previousTerminate_ != nullptr) {
        previousTerminate_();
    }
    std::abort();
}

} // namespace zelvano

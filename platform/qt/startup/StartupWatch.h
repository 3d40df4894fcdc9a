#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <exception>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "platform/qt/startup/SessionBusProbe.h"

namespace zelvano {

// One start of Qt, watched from before Qt comes up until it is: what Qt says meanwhile, the display's
// silence, the session bus's first answer, and the German line where no window can open. Owns all it knows
// of the start; while it lives, Qt's messages come to it.
class StartupWatch {
public:
    // Takes the program's arguments as Qt will read them; writes the lines for a silent display, takes Qt's
    // messages, asks the session bus (if one is known) for its first answer and starts watching the display.
    // Where the watch's thread cannot be had, ends the program with the line that says so.
    explicit StartupWatch(QStringList arguments);

    // Stops the watch; Qt's messages go back to the handler before.
    ~StartupWatch();

    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;

    // Call once Qt is up: ends the watch; ends the program with the line if Qt found no screen; leaves the
    // session bus out (with a line) if it has not answered and has been silent for the bound; then passes
    // Qt's messages on, the held ones first.
    void Confirm();

    // Returns the value of Qt's switch "-name" or "--name" (the last one counts; an empty "-display" is
    // none), else of the variable.
    [[nodiscard]] QString Setting(const QString& name, const char* variable) const;

    // Returns the program's file name, with which every line begins ("zelvano" if argv[0] has none).
    [[nodiscard]] QString Program() const;

    // Returns "PROGRAM: Das Fenster kann nicht geöffnet werden: PROBLEM.\n", escaped, as bytes for write(2).
    [[nodiscard]] std::string Line(const QString& problem) const;

    // Returns the problem where the start ran out of memory (address space): the limit, where one is set.
    [[nodiscard]] static QString MemoryProblem();

    // Returns whether the process can no longer have even the little address space a window still needs.
    [[nodiscard]] static bool MemoryShort();

    // Writes line to stderr and ends the program with exit code 1; only write(2) and _exit(2), so it may run
    // beside Qt on any thread.
    [[noreturn]] static void Leave(const std::string& line);

private:
    // What the process's threads other than the watch's have done so far.
    struct Activity {
        std::uint64_t switches = 0; // times switched off a processor
        std::int64_t cpuNanoseconds = 0;
        bool busy = false; // one of them running, queued or waiting for a disk (seen only where /proc is)
    };

    [[nodiscard]] QStringList Platforms() const;
    [[nodiscard]] QString Problem(const QString& platform, bool silence) const;
    [[nodiscard]] static Activity Others();
    void Watch();
    void Stop();

    static void Take(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void Pass(QtMsgType type, const QMessageLogContext& context, const QString& message);
    [[noreturn]] static void Terminate();
    static void Fault(int signal);

    static inline std::terminate_handler previousTerminate_ = nullptr;
    static inline std::array<struct sigaction, 2> previousFaults_{}; // SIGSEGV's and SIGBUS's
    QStringList arguments_;
    std::string memoryLine_;    // ready before memory runs out, as it is written then
    std::string memoryEndLine_; // the same once the window is there
    bool started_ = false;      // Confirm() has passed
    bool busAsked_ = false;
    QStringList missing_;             // platforms whose plugin Qt did not find
    std::vector<std::string> silent_; // for each platform listed, its line if it never answers
    std::atomic<int> given_ = 0;      // platforms that Qt has given up on
    QtMessageHandler previous_ = nullptr;
    std::vector<std::pair<QtMsgType, QString>> held_; // the rest of what Qt says, until it is up
    SessionBusProbe bus_;
    int wake_ = -1; // written to end the watch
    std::thread watcher_;
};

} // namespace zelvano

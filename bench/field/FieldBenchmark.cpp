// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Edit1 of the conversion window with a long text, the focus in it and the caret at its end: the process's
// CPU use while the user does nothing (the caret blinks), and the time from a key press at the end of the
// text to the end of the field's next painted frame, at the field's bound and past it. Then the memory that
// three pastes of a long text cost. Run with -platform offscreen, or under X (bench/field/run.sh starts a
// private X session).

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <vector>

#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "bench/BenchFigures.h"
#include "platform/controls/TApplication.h"
#include "platform/qt/controls/TResources.h"
#include "tests/support/Form1Widgets.h"
#include "tests/support/ResidentMemory.h"
#include "ui/TForm1.h"

namespace zelvano {
namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double ResidentMiB()
{
    return double(ResidentMemory::Of().nowKiB) / 1024.0;
}

// Notes the end of the next painted frame of one widget.
class FrameClock : public QObject {
public:
    explicit FrameClock(QWidget* widget)
        : widget_(widget)
    {
        widget_->installEventFilter(this);
    }

    // Starts a measurement; the action must follow at once.
    void Start()
    {
        done_ = false;
        armed_ = true;
        clock_.start();
    }

    // Waits for the frame; returns the milliseconds from Start to its end, or -1 after a minute.
    double Wait()
    {
        if (!QTest::qWaitFor([this] { return done_; }, 60000)) {
            return -1;
        }
        return double(elapsedNs_) / 1e6;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed_ && watched == widget_ && event->type() == QEvent::Paint) {
            armed_ = false;
            // The timer fires once the paint and its flush to the screen have ended.
            QTimer::singleShot(0, this, [this] {
                elapsedNs_ = clock_.nsecsElapsed();
                done_ = true;
            });
        }
        return false;
    }

private:
    QWidget* widget_;
    QElapsedTimer clock_;
    bool armed_ = false;
    bool done_ = false;
    qint64 elapsedNs_ = 0;
};

// The share of one core the process used while the event loop ran idle, median of several stretches.
double IdlePercent(int stretches, int stretchMs)
{
    std::vector<double> shares;
    for (int i = 0; i < stretches; ++i) {
        QElapsedTimer wall;
        const double cpu = CpuSeconds();
        wall.start();
        QTest::qWait(stretchMs);
        shares.push_back(100.0 * (CpuSeconds() - cpu) / (double(wall.nsecsElapsed()) / 1e9));
    }
    return Median(shares);
}

// Milliseconds from a key press to the painted frame, median of several presses.
double KeyMs(QWidget* field, FrameClock& clock, int presses, Qt::Key key)
{
    std::vector<double> times;
    for (int i = 0; i < presses; ++i) {
        clock.Start();
        QTest::keyClick(field, key, Qt::NoModifier);
        times.push_back(clock.Wait());
        // A user types a few keys a second, not in a burst.
        QTest::qWait(50);
    }
    return Median(times);
}

void RunBenchmark(const Form1Widgets& form, const std::vector<qsizetype>& sizes, int presses, int stretches)
{
    if (!QTest::qWaitForWindowActive(form.window)) {
        std::fprintf(stderr, "the window did not become active\n");
        return;
    }
    EditPeer* field = form.Edit1;
    // The field holds at most 32,767 characters; lifted here so that the
    // lengths that once reached it can still be compared with the bound.
    field->setMaxLength(std::numeric_limits<int>::max());
    FrameClock clock(field);
    std::printf("platform %s; Edit1 focused, caret at the end of N digits; medians\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("%12s %14s %14s %14s\n", "N", "idle CPU (%)", "key '1' (ms)", "Backspace (ms)");
    std::fflush(stdout);
    for (const qsizetype size : sizes) {
        field->setText(Digits(size));
        field->setFocus(Qt::OtherFocusReason);
        field->end(false);
        QTest::qWait(500);
        const double idle = IdlePercent(stretches, 2000);
        const double type = KeyMs(field, clock, presses, Qt::Key_1);
        const double erase = KeyMs(field, clock, presses, Qt::Key_Backspace);
        std::printf("%12lld %14.1f %14.1f %14.1f\n", static_cast<long long>(size), idle, type, erase);
        std::fflush(stdout);
    }

    // Undo keeps every pasted character; the same text set by the program keeps none.
    const QString pasted = Digits(1000000);
    const auto grown = [field](const std::function<void()>& action) {
        field->setText(QString());
        QTest::qWait(100);
        const double before = ResidentMiB();
        action();
        QTest::qWait(100);
        return ResidentMiB() - before;
    };
    const double set = grown([&] { field->setText(pasted + pasted + pasted); });
    QGuiApplication::clipboard()->setText(pasted);
    const double pastes = grown([&] {
        for (int i = 0; i < 3; ++i) {
            field->paste();
        }
    });
    field->setText(QString());
    std::printf("resident memory grown by 3,000,000 digits in Edit1: %.1f MiB set by the program, %.1f MiB "
                "pasted in three parts; the undo history's share: about %.0f bytes a pasted character\n",
                set, pastes, (pastes - set) * 1024.0 * 1024.0 / 3e6);
}

} // namespace
} // namespace zelvano

int main(int argc, char* argv[])
{
    zelvano::TApplication application(argc, argv, zelvano::TResources{});
    const QStringList arguments = QApplication::arguments();
    const auto option = [&](const char* name, int fallback) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
    };
    const int presses = option("--presses", 11);
    const int stretches = option("--stretches", 5);
    std::vector<qsizetype> sizes{32767, 100000, 1000000, 10000000};
    if (const int only = option("--size", 0); only > 0) {
        sizes = {only};
    }

    zelvano::Application->Initialize();
    zelvano::Application->CreateForm(zelvano::Form1);
    const zelvano::Form1Widgets form(*zelvano::Form1);
    // Shown directly rather than through Run(): the start-up steps are not what is measured.
    form.window->show();
    form.window->activateWindow();
    QTimer::singleShot(0, [&] {
        zelvano::RunBenchmark(form, sizes, presses, stretches);
        form.window->close();
    });
    return QApplication::exec();
}

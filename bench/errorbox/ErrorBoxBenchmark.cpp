// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Times a click on Button1 of the conversion window, with Edit1 holding a text that is no integer, to the
// end of the error box's first painted frame, for every kind of text that once made the box slow, and
// reports the process's memory around it. Run with -platform offscreen, or under X.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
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

// Notes when the first frame of a modal box has been painted, then copies the box's whole message with
// the keyboard, as a user would, and closes the box.
class FirstFrameClock : public QObject {
public:
    explicit FirstFrameClock(const QWidget* mainWindow)
        : mainWindow_(mainWindow)
    {
    }

    // Starts a measurement; the click must follow at once. With copy, the box's text is copied after the
    // frame, outside the measured time.
    void Start(bool copy)
    {
        armed_ = true;
        copy_ = copy;
        clock_.start();
    }

    // Milliseconds from Start to the end of the box's first painted frame.
    [[nodiscard]] double Elapsed() const { return double(elapsedNs_) / 1e6; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (armed_ && event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window() != mainWindow_ && widget->window()->isModal()) {
                armed_ = false;
                // All widgets of a window paint in one pass; the timer fires once that pass has ended.
                QTimer::singleShot(0, this, [this] {
                    elapsedNs_ = clock_.nsecsElapsed();
                    QWidget* box = QApplication::activeModalWidget();
                    if (auto* view = box->findChild<QWidget*>(QStringLiteral("message")); view && copy_) {
                        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
                    }
                    box->close();
                });
            }
        }
        return false;
    }

private:
    const QWidget* mainWindow_;
    QElapsedTimer clock_;
    bool armed_ = false;
    bool copy_ = false;
    qint64 elapsedNs_ = 0;
};

// Runs of 900 digits, each followed by one of the three no-break spaces in turn.
QString DigitRunsWithNoBreakSpaces(qsizetype count)
{
    const char16_t spaces[] = {u'\u00a0', u'\u2007', u'\u202f'};
    QString text;
    text.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        text.append(i % 901 == 900 ? QChar(spaces[(i / 901) % 3]) : QLatin1Char(char('0' + i % 10)));
    }
    return text;
}

QString Kind(const QString& unit, qsizetype repeat, const QString& head = QString())
{
    return head + unit.repeated(repeat);
}

struct TextKind {
    const char* key; // for --only
    const char* name;
    std::function<QString()> make;
};

std::vector<TextKind> Kinds()
{
    return {
        {"abc", "abc", [] { return QStringLiteral("abc"); }},
        {"digits", "1M digits", [] { return Digits(1000000); }},
        {"nbsp", "1M digits, no-break space every 900", [] { return DigitRunsWithNoBreakSpaces(1000000); }},
        {"zwsp", "1M zero-width spaces", [] { return Kind(QStringLiteral("\u200b"), 1000000); }},
        {"accents", "1 digit + 1M combining accents",
         [] { return Kind(QStringLiteral("\u0301"), 1000000, QStringLiteral("1")); }},
        {"lines", "500k short lines (1M characters)", [] { return Kind(QStringLiteral("7\n"), 500000); }},
        {"digits10M", "10M digits", [] { return Digits(10000000); }},
        {"digits40M", "40M digits", [] { return Digits(40000000); }},
    };
}

// The kind being measured, counted from 1; 0 when none is.
std::atomic<int> measuring{0};

// Ends the program with a note when the kind has not been measured in time: a frozen loop would never
// return to say so.
void StartWatchdog(int kind, const char* name, int seconds)
{
    measuring = kind;
    std::thread([kind, name, seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        if (measuring == kind) {
            std::printf("%-38s no box after %d s\n", name, seconds);
            std::fflush(stdout);
            std::_Exit(1);
        }
    }).detach();
}

// Prints the median, least and greatest time of runs clicks with text in Edit1, and the resident size in
// MiB before the click, at its peak and after the box has closed; then whether the box's copy of its
// whole text gave back the message exactly.
void Measure(const Form1Widgets& form, const TextKind& kind, int runs, FirstFrameClock& clock)
{
    QString text = kind.make();
    const QString message = QLatin1Char('\'') + text + QStringLiteral("' ist kein gültiger Integerwert.");
    // The field holds at most 32,767 characters; lifted here, as the box is
    // measured with the texts that once reached it.
    form.Edit1->setMaxLength(std::numeric_limits<int>::max());
    form.Edit1->setText(text);
    text.clear();
    // The click takes the focus from the field, which then paints its text again: the field's time, not
    // the box's, so it is spent before the clock starts.
    form.Button1->setFocus(Qt::MouseFocusReason);
    QTest::qWait(50);
    QGuiApplication::clipboard()->clear();
    const double before = double(ResidentMemory::Of().nowKiB) / 1024;
    ResidentMemory::ResetPeak();
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        clock.Start(run == runs - 1);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        times.push_back(clock.Elapsed());
    }
    const double peak = double(ResidentMemory::Of().peakKiB) / 1024;
    const bool exact = QGuiApplication::clipboard()->text() == message;
    QGuiApplication::clipboard()->clear();
    QTest::qWait(50);
    const double after = double(ResidentMemory::Of().nowKiB) / 1024;
    std::printf("%-38s %9.1f ms (min %.1f, max %.1f)   RSS %7.1f  peak %7.1f  after %7.1f MiB   copy %s\n",
                kind.name, Median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()), before, peak, after,
                exact ? "exact" : "DIFFERS");
    std::fflush(stdout);
    form.Edit1->clear();
    QTest::qWait(50);
}

void RunBenchmark(const Form1Widgets& form, int runs, const QStringList& only, int timeout, bool withStockBox)
{
    if (!QTest::qWaitForWindowActive(form.window)) {
        std::fprintf(stderr, "the window did not become active\n");
        return;
    }
    FirstFrameClock clock(form.window);
    qApp->installEventFilter(&clock);
    std::printf("platform %s, Qt %s; from the click on Button1 to the error box's first painted frame, "
                "median of %d runs\n",
                qPrintable(QGuiApplication::platformName()), qVersion(), runs);
    int number = 0;
    for (const TextKind& kind : Kinds()) {
        ++number;
        if (only.isEmpty() || only.contains(QString::fromLatin1(kind.key))) {
            StartWatchdog(number, kind.name, timeout);
            Measure(form, kind, runs, clock);
            measuring = 0;
        }
    }
    if (withStockBox) {
        const QString message =
            QLatin1Char('\'') + Digits(1000000) + QStringLiteral("' ist kein gültiger Integerwert.");
        clock.Start(false);
        QMessageBox::critical(form.window, QString::fromStdString(Application->Title()), message);
        std::printf("for comparison: QMessageBox::critical, 1M digits, no click: %.1f ms\n", clock.Elapsed());
    }
    qApp->removeEventFilter(&clock);
}

} // namespace
} // namespace zelvano

int main(int argc, char* argv[])
{
    zelvano::TApplication application(argc, argv, zelvano::TResources{});
    const QStringList arguments = QApplication::arguments();
    const auto option = [&](const QString& name, const QString& fallback) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
    };
    const int runs = option(QStringLiteral("--runs"), QStringLiteral("7")).toInt();
    const QStringList only =
        option(QStringLiteral("--only"), QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const int timeout = option(QStringLiteral("--timeout"), QStringLiteral("600")).toInt();
    const bool withStockBox = arguments.contains(QStringLiteral("--with-qmessagebox"));

    zelvano::Application->Initialize();
    zelvano::Application->CreateForm(zelvano::Form1);
    const zelvano::Form1Widgets form(*zelvano::Form1);
    // Shown directly rather than through Run(): the start-up steps are not what is measured.
    form.window->show();
    form.window->activateWindow();
    QTimer::singleShot(0, [&] {
        zelvano::RunBenchmark(form, runs, only, timeout, withStockBox);
        form.window->close();
    });
    return QApplication::exec();
}

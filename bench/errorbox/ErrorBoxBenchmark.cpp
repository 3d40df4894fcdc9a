// Times a click on Button1 of the conversion window, with Edit1 holding a text that is no integer, to the
// end of the error box's first painted frame: for a short text and for a 1,000,000-digit number.
// Run with -platform offscreen, or under X.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "platform/TApplication.h"
#include "ui/TForm1.h"

namespace zelvano {
namespace {

// Notes when the first frame of a modal box has been painted, and how many characters of text it showed,
// then closes the box.
class FirstFrameClock : public QObject {
public:
    explicit FirstFrameClock(const QWidget* mainWindow)
        : mainWindow_(mainWindow)
    {
    }

    // Starts a measurement; the click must follow at once.
    void Start()
    {
        armed_ = true;
        shownCharacters_ = -1;
        clock_.start();
    }

    // Milliseconds from Start to the end of the box's first painted frame.
    [[nodiscard]] double Elapsed() const { return double(elapsedNs_) / 1e6; }

    // The length of the longest text the box showed, -1 if none.
    [[nodiscard]] qsizetype ShownCharacters() const { return shownCharacters_; }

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
                    for (const QTextEdit* text : box->findChildren<QTextEdit*>()) {
                        shownCharacters_ =
                            std::max<qsizetype>(shownCharacters_, text->document()->characterCount() - 1);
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
    qint64 elapsedNs_ = 0;
    qsizetype shownCharacters_ = -1;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString Digits(qsizetype count)
{
    QString digits;
    digits.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        digits.append(QLatin1Char(char('0' + (i + 1) % 10)));
    }
    return digits;
}

// Prints the median, least and greatest of runs measurements.
void Measure(const char* name, int runs, FirstFrameClock& clock, const std::function<void()>& action)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        clock.Start();
        action();
        times.push_back(clock.Elapsed());
    }
    std::printf("%-44s median %9.1f ms  (min %.1f, max %.1f)", name, Median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
    if (clock.ShownCharacters() >= 0) {
        std::printf("  the box showed %lld characters", static_cast<long long>(clock.ShownCharacters()));
    }
    std::printf("\n");
    std::fflush(stdout);
}

void RunBenchmark(int runs, bool withStockBox)
{
    if (!QTest::qWaitForWindowActive(Form1)) {
        std::fprintf(stderr, "the window did not become active\n");
        return;
    }
    FirstFrameClock clock(Form1);
    qApp->installEventFilter(&clock);
    std::printf("platform %s; time from the click on Button1 to the error box's first painted frame\n",
                qPrintable(QGuiApplication::platformName()));

    const QString digits = Digits(1000000);
    const auto clickWith = [](const QString& text) {
        return [text] {
            Form1->Edit1->setText(text);
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        };
    };
    Measure("Edit1 = \"abc\"", runs, clock, clickWith(QStringLiteral("abc")));
    Measure("Edit1 = 1,000,000 digits", runs, clock, clickWith(digits));
    if (withStockBox) {
        const QString message =
            QLatin1Char('\'') + digits + QStringLiteral("' ist kein gültiger Integerwert.");
        Measure("for comparison: QMessageBox::critical, no click", 1, clock,
                [&] { QMessageBox::critical(Form1, Application->Title(), message); });
    }
    qApp->removeEventFilter(&clock);
}

} // namespace
} // namespace zelvano

int main(int argc, char* argv[])
{
    zelvano::TApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt >= 0 && runsAt + 1 < arguments.size() ? arguments[runsAt + 1].toInt() : 7;
    const bool withStockBox = arguments.contains(QStringLiteral("--with-qmessagebox"));

    zelvano::Application->Initialize();
    zelvano::Application->CreateForm(zelvano::Form1);
    // Shown directly rather than through Run(): the start-up steps are not what is measured.
    zelvano::Form1->show();
    zelvano::Form1->activateWindow();
    QTimer::singleShot(0, [&] {
        zelvano::RunBenchmark(runs, withStockBox);
        zelvano::Form1->close();
    });
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// ZELVANO_CONVERSIONS conversions in a row through the real window (10,000
// under the sanitizers, which check every one; 500 in other builds), valid and
// invalid alternately, each invalid one through the error box. Prints the
// resident memory before and after; no box may stay behind among the
// window's children, where the sanitizer build's leak check cannot see it.
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QRandomGenerator>
#include <QTest>

#include "tests/support/Form1Widgets.h"
#include "tests/support/ModalBoxProbe.h"
#include "tests/support/ResidentMemory.h"
#include "tests/support/TestMain.h"
#include "ui/TForm1.h"

using zelvano::ResidentMemory;
using zelvano::TForm1;

namespace {

// An invalid text of a different kind for each n.
QString InvalidText(int n)
{
    switch (n % 6) {
    case 0:
        return QStringLiteral("abc%1").arg(n);
    case 1:
        return QStringLiteral("%1 ").arg(n);
    case 2:
        return QString();
    case 3:
        return QStringLiteral("2147483648");
    case 4:
        return QStringLiteral("<b>%1</b>").arg(n);
    default:
        return QString(1000, QLatin1Char('9'));
    }
}

} // namespace

class ConversionRobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zelvano::DropOffscreenSizeHintWarnings(); }

    void conversionsInARowLeaveNothingBehind()
    {
        TForm1 form1;
        const zelvano::Form1Widgets form(form1);
        form.window->show();
        QVERIFY(QTest::qWaitForWindowActive(form.window));
        zelvano::ModalBoxProbe probe;
        QRandomGenerator random(20261218);

        // Both roads once first, so that what Qt sets up for good on first
        // use is in the figure before.
        long before = 0;
        constexpr int kWarmUp = 100;
        constexpr int kConversions = ZELVANO_CONVERSIONS;
        for (int n = 0; n < kWarmUp + kConversions; ++n) {
            if (n == kWarmUp) {
                before = ResidentMemory::Of().nowKiB;
                probe.Clear();
            }
            if (n % 2 == 0) {
                const auto value = static_cast<std::int32_t>(random.generate());
                form.Edit1->setText(QString::number(value));
                QTest::mouseClick(form.Button1, Qt::LeftButton);
                const auto pattern = static_cast<quint32>(value);
                QCOMPARE(form.Edit2->text(),
                         QStringLiteral("%1").arg(pattern, 5, 16, QLatin1Char('0')).toUpper());
                QCOMPARE(form.Edit3->text(), QStringLiteral("%1").arg(pattern, 32, 2, QLatin1Char('0')));
            } else {
                const QString hex = form.Edit2->text();
                // Every other n is odd, so n / 2 runs through every kind.
                const QString text = InvalidText(n / 2);
                form.Edit1->setText(text);
                const qsizetype boxes = probe.Boxes().size();
                QTest::mouseClick(form.Button1, Qt::LeftButton);
                QCOMPARE(probe.Boxes().size(), boxes + 1);
                QCOMPARE(probe.Boxes().back().texts.value(0),
                         "'" + text + "' ist kein gültiger Integerwert.");
                QCOMPARE(form.Edit2->text(), hex);
                probe.Clear();
                // As a user would, clicks again once the window is back.
                QTRY_COMPARE(QApplication::activeWindow(), form.window);
                QCOMPARE(QApplication::focusWidget(), form.Button1);
            }
        }
        QCOMPARE(form.window->findChildren<QDialog*>(), QList<QDialog*>());
        const long after = ResidentMemory::Of().nowKiB;
        qInfo("%d conversions, half of them through the error box: resident memory %ld KiB before, "
              "%ld KiB after (%+ld KiB)",
              kConversions, before, after, after - before);
    }
};

ZELVANO_TEST_MAIN(ConversionRobustnessTest)
#include "ConversionRobustnessTest.moc"

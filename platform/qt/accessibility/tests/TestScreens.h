#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QScreen>
#include <QTest>

namespace zelvano {

// One of the screens the room's box tests run on, as tests/CMakeLists.txt gives them to Qt's offscreen
// platform: "a" at the origin, unscaled, and "b" beside and below it at 1.5 times (144 dpi), both multiplied
// by QT_SCALE_FACTOR. A screen keeps its top-left corner in both pixels; the rest is scaled from it.
struct TestScreen {
    QScreen* screen;
    QPoint corner;
    qreal factor;

    // Returns logical, a box of whole Qt pixels whose edges land on whole screen pixels, in the screen's
    // pixels.
    [[nodiscard]] QRect Exact(const QRect& logical) const
    {
        const QPointF topLeft = QPointF(logical.topLeft() - corner) * factor + QPointF(corner);
        return {topLeft.toPoint(), (QSizeF(logical.size()) * factor).toSize()};
    }
};

// Returns the screens, or none where the test does not run on them.
inline QList<TestScreen> TestScreens()
{
    bool scaled = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&scaled);
    const qreal scale = scaled ? factor : 1;
    QList<TestScreen> found;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String("a")) {
            found.append({screen, {0, 0}, scale});
        } else if (screen->name() == QLatin1String("b")) {
            found.append({screen, {800, 100}, 1.5 * scale});
        }
    }
    return found.size() == 2 ? found : QList<TestScreen>();
}

// Adds a column "screen" to a QtTest table, with a row for each screen: its index in TestScreens().
inline void AddScreenRows()
{
    QTest::addColumn<int>("screen");
    const QList<TestScreen> screens = TestScreens();
    for (int screen = 0; screen < screens.size(); ++screen) {
        QTest::addRow("screen %s at %g times", qPrintable(screens[screen].screen->name()),
                      screens[screen].factor)
            << screen;
    }
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/StartupRequest.h"

#include <QTest>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

class StartupRequestTest : public QObject {
    Q_OBJECT

private slots:
    void lastSwitchWins_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Qt::WindowStates>("state");
        QTest::addColumn<bool>("activated");

        const Qt::WindowStates normal = Qt::WindowNoState;
        QTest::newRow("no switch: normal") << QStringList{} << normal << true;
        QTest::newRow("-iconic: minimized, not activated")
            << QStringList{u"-iconic"_s} << Qt::WindowStates(Qt::WindowMinimized) << false;
        QTest::newRow("-maximized: maximized")
            << QStringList{u"-maximized"_s} << Qt::WindowStates(Qt::WindowMaximized) << true;
        QTest::newRow("-iconic, then -maximized")
            << QStringList{u"-iconic"_s, u"-maximized"_s} << Qt::WindowStates(Qt::WindowMaximized) << true;
        QTest::newRow("-maximized, then -iconic")
            << QStringList{u"-maximized"_s, u"-iconic"_s} << Qt::WindowStates(Qt::WindowMinimized) << false;
        QTest::newRow("repeated, the last still wins")
            << QStringList{u"-iconic"_s, u"-maximized"_s, u"x"_s, u"-iconic"_s}
            << Qt::WindowStates(Qt::WindowMinimized) << false;
        QTest::newRow("look-alikes are ignored")
            << QStringList{u"--iconic"_s, u"-Maximized"_s, u"-iconicx"_s, u"iconic"_s} << normal << true;
        QTest::newRow("other arguments leave the switch") << QStringList{u"-maximized"_s, u"12"_s, u"-x"_s}
                                                          << Qt::WindowStates(Qt::WindowMaximized) << true;
        // The program's own name is no switch, whatever it is called.
        QTest::newRow("program named -iconic") << QStringList{} << normal << true;
    }

    void lastSwitchWins()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Qt::WindowStates, state);
        QFETCH(bool, activated);

        arguments.prepend(QTest::currentDataTag() == "program named -iconic"_L1 ? u"-iconic"_s
                                                                                : u"zelvano"_s);
        QWidget window;
        zelvano::StartupRequest(arguments).Show(window);
        const QString shown = arguments.join(u' ');
        QVERIFY2(window.isVisible(), qPrintable(shown));
        QVERIFY2(window.windowState() == state,
                 qPrintable(shown + u"\n state "_s + QString::number(int(window.windowState()))));
        QVERIFY2(window.testAttribute(Qt::WA_ShowWithoutActivating) != activated, qPrintable(shown));
    }
};

QTEST_MAIN(StartupRequestTest)
#include "StartupRequestTest.moc"

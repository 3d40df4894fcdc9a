// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/ShowRequest.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using zelvano::ShowRequest;

Q_DECLARE_METATYPE(ShowRequest)

class ShowRequestTest : public QObject {
    Q_OBJECT

private slots:
    void lastSwitchWins_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ShowRequest>("request");

        QTest::newRow("no switch: normal") << QStringList{u"zelvano"_s} << ShowRequest::Normal;
        QTest::newRow("-iconic: minimized without activation")
            << QStringList{u"zelvano"_s, u"-iconic"_s} << ShowRequest::MinimizedWithoutActivation;
        QTest::newRow("-maximized: maximized")
            << QStringList{u"zelvano"_s, u"-maximized"_s} << ShowRequest::Maximized;
        QTest::newRow("-iconic, then -maximized")
            << QStringList{u"zelvano"_s, u"-iconic"_s, u"-maximized"_s} << ShowRequest::Maximized;
        QTest::newRow("-maximized, then -iconic") << QStringList{u"zelvano"_s, u"-maximized"_s, u"-iconic"_s}
                                                  << ShowRequest::MinimizedWithoutActivation;
        QTest::newRow("repeated, the last still wins")
            << QStringList{u"zelvano"_s, u"-iconic"_s, u"-maximized"_s, u"x"_s, u"-iconic"_s}
            << ShowRequest::MinimizedWithoutActivation;
        QTest::newRow("look-alikes are ignored")
            << QStringList{u"zelvano"_s, u"--iconic"_s, u"-Maximized"_s, u"-iconicx"_s, u"iconic"_s}
            << ShowRequest::Normal;
        QTest::newRow("other arguments leave the switch")
            << QStringList{u"zelvano"_s, u"-maximized"_s, u"12"_s, u"-x"_s} << ShowRequest::Maximized;
        QTest::newRow("the program's own name is no switch")
            << QStringList{u"-iconic"_s} << ShowRequest::Normal;
        QTest::newRow("no arguments at all: normal") << QStringList{} << ShowRequest::Normal;
    }

    void lastSwitchWins()
    {
        QFETCH(QStringList, arguments);
        QFETCH(ShowRequest, request);
        QVERIFY2(zelvano::StartupShowRequest(arguments) == request, qPrintable(arguments.join(u' ')));
    }
};

QTEST_APPLESS_MAIN(ShowRequestTest)
#include "ShowRequestTest.moc"

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/FormPeer.h"

#include <QTest>

#include "tests/support/TestMain.h"

using zelvano::ShowRequest;

Q_DECLARE_METATYPE(ShowRequest)

class FormPeerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zelvano::DropOffscreenSizeHintWarnings(); }

    void showsItselfAsRequested_data()
    {
        QTest::addColumn<ShowRequest>("request");
        QTest::addColumn<Qt::WindowStates>("state");
        QTest::addColumn<bool>("activated");

        QTest::newRow("normal") << ShowRequest::Normal << Qt::WindowStates(Qt::WindowNoState) << true;
        QTest::newRow("maximized") << ShowRequest::Maximized << Qt::WindowStates(Qt::WindowMaximized) << true;
        QTest::newRow("minimized, not activated")
            << ShowRequest::MinimizedWithoutActivation << Qt::WindowStates(Qt::WindowMinimized) << false;
    }

    void showsItselfAsRequested()
    {
        QFETCH(ShowRequest, request);
        QFETCH(Qt::WindowStates, state);
        QFETCH(bool, activated);

        zelvano::FormPeer window;
        window.Show(request);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowState(), state);
        QCOMPARE(window.testAttribute(Qt::WA_ShowWithoutActivating), !activated);
    }
};

ZELVANO_TEST_MAIN(FormPeerTest)
#include "FormPeerTest.moc"

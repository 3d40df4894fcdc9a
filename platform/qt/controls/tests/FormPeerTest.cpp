// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/FormPeer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "platform/qt/controls/EditPeer.h"
#include "platform/qt/controls/LabelPeer.h"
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

    // What a screen reader hears after a click: the fields the handler set, each after its label, in the
    // window's order; not a field it left. Only where a tool can listen (desktop_form_peer_test).
    void tellsTheFieldsItsHandlerSet()
    {
        if (QGuiApplication::platformName() == u"offscreen") {
            QSKIP("no assistive tool can listen on the offscreen platform");
        }
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 60000);
        zelvano::FormPeer window;
        zelvano::EditPeer left(&window);
        zelvano::EditPeer hex(&window);
        zelvano::EditPeer binary(&window);
        zelvano::EditPeer unlabelled(&window);
        zelvano::LabelPeer hexLabel(&window);
        zelvano::LabelPeer binaryLabel(&window);
        hexLabel.setText(QStringLiteral("Hexadezimal"));
        hexLabel.setBuddy(&hex);
        binaryLabel.setText(QStringLiteral("Binär"));
        binaryLabel.setBuddy(&binary);
        left.SetText(QStringLiteral("255"));

        window.RunTellingResults([&] {
            binary.SetText(QStringLiteral("11111111"));
            unlabelled.SetText(QStringLiteral("x"));
            hex.SetText(QStringLiteral("000FF"));
        });

        auto* note = window.findChild<QWidget*>(QStringLiteral("announcement"));
        QVERIFY(note != nullptr);
        QCOMPARE(note->findChild<QLabel*>()->text(), QStringLiteral("Hexadezimal 000FF, Binär 11111111, x"));
    }
};

ZELVANO_TEST_MAIN(FormPeerTest)
#include "FormPeerTest.moc"

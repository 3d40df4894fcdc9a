// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/accessibility/UpdateFilter.h"

#include <functional>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "platform/qt/accessibility/Accessibility.h"

namespace zelvano {
using namespace Qt::StringLiterals;

namespace {

// Runs atEvent as object gets an event of type, before the object handles it: where Qt (6.4) reports the
// change to assistive tools.
class OnEvent : public QObject {
public:
    OnEvent(QObject* object, QEvent::Type type, std::function<void()> atEvent)
        : object_(object)
        , type_(type)
        , atEvent_(std::move(atEvent))
    {
        object_->installEventFilter(this);
    }
    ~OnEvent() override { object_->removeEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == type_) {
            atEvent_();
        }
        return false;
    }

private:
    QObject* object_;
    QEvent::Type type_;
    std::function<void()> atEvent_;
};

// Returns whether the bridge is to send an event of type about object.
bool Passes(QObject* object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    return FilterUpdate(event);
}

// Returns whether the bridge is to send the change of the states set in changed.
bool StateChangePasses(QObject* object, QAccessible::State changed)
{
    QAccessibleStateChangeEvent event(object, changed);
    return FilterUpdate(event);
}

QAccessible::State Active()
{
    QAccessible::State state;
    state.active = true;
    return state;
}

QAccessible::State Focused()
{
    QAccessible::State state;
    state.focused = true;
    return state;
}

// Returns an AT-SPI object reference, (so), as "service path".
QString Reference(const QVariant& value)
{
    const auto argument = value.value<QDBusArgument>();
    QString service;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> service >> path;
    argument.endStructure();
    return service + u' ' + path.path();
}

} // namespace

// The signals on the accessibility bus, as a tool listening there gets them.
class BusListener : public QObject {
    Q_OBJECT

public:
    QList<QDBusMessage> received;

public slots:
    void Receive(const QDBusMessage& message) { received.append(message); }
};

// What of Qt's accessibility events goes on to assistive tools: each taken at the moment Qt (6.4) sends it,
// and asked of the filter itself, as Qt hands events to no handler where no tool listens.
class UpdateFilterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { GiveStockInterfaces(); }

    // No tool can have reached a window before it is first shown; it is read afresh as it appears.
    void eventsOfAWindowNeverShown()
    {
        QWidget window;
        auto* label = new QLabel(&window);
        QVERIFY(!Passes(label, QAccessible::NameChanged));
        QVERIFY(!Passes(&window, QAccessible::NameChanged));
        QAction notAWidget;
        QVERIFY(Passes(&notAWidget, QAccessible::NameChanged));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(Passes(label, QAccessible::NameChanged));
        window.hide();
        QVERIFY(Passes(label, QAccessible::NameChanged));
    }

    // The window is read with its controls once it is there: their showing is not told, whatever else of them
    // is, each time the window appears; a control shown in a window that is there is, the announcement too.
    void controlsShownWhileTheirWindowAppears()
    {
        QWidget window;
        auto* label = new QLabel(u"Dezimal"_s, &window);
        auto* field = new QLineEdit(&window);
        QStringList told;
        const auto record = [&told](QWidget* widget) {
            return [&told, widget] {
                told << u"%1 shown %2, renamed %3"_s.arg(widget->metaObject()->className())
                            .arg(Passes(widget, QAccessible::ObjectShow))
                            .arg(Passes(widget, QAccessible::NameChanged));
            };
        };
        const OnEvent atWindow(&window, QEvent::Show, record(&window));
        const OnEvent atLabel(label, QEvent::Show, record(label));
        const OnEvent atField(field, QEvent::Show, record(field));
        const QStringList appearing = {u"QLabel shown 0, renamed 1"_s, u"QLineEdit shown 0, renamed 1"_s,
                                       u"QWidget shown 1, renamed 1"_s};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(told, appearing);

        told.clear();
        label->hide();
        label->show();
        QCOMPARE(told, QStringList{u"QLabel shown 1, renamed 1"_s});

        ShowAnnouncement(window, u"Hexadezimal 000FF"_s);
        QWidget* note = window.findChild<QWidget*>(u"announcement"_s);
        QVERIFY(note != nullptr);
        QVERIFY(Passes(note, QAccessible::ObjectShow));

        told.clear();
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(told, appearing);
    }

    // Qt reports a window's activation as it loses the focus, before the application moves its active window;
    // the window's deactivation follows, and is told. A popup of its own takes the focus and leaves the
    // window active.
    void activationOfTheWindowThatLostTheFocus()
    {
        QWidget first;
        first.setObjectName(u"first"_s);
        first.show();
        QVERIFY(QTest::qWaitForWindowActive(&first));

        QStringList told;
        const auto record = [&told, &first] {
            told << u"active %1, focused %2"_s.arg(StateChangePasses(&first, Active()))
                        .arg(StateChangePasses(&first, Focused()));
        };
        {
            const OnEvent atFocusOut(first.windowHandle(), QEvent::FocusOut, record);
            QWidget second;
            second.show();
            second.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&second));
            QCOMPARE(told, QStringList{u"active 0, focused 1"_s});
            QVERIFY(StateChangePasses(&first, Active()));
            QVERIFY(StateChangePasses(&second, Active()));
        }
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));

        told.clear();
        const OnEvent atFocusOut(first.windowHandle(), QEvent::FocusOut, record);
        QMenu menu(&first);
        menu.addAction(u"Kopieren"_s);
        menu.popup(first.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTRY_COMPARE(QGuiApplication::focusWindow(), menu.windowHandle());
        QCOMPARE(told, QStringList{u"active 1, focused 1"_s});
    }

    // Where Qt's bridge has no connection to the accessibility bus, the focus is left to the bridge.
    void focusWithoutTheBus()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!QDBusConnection(u"a11y"_s).isConnected());
        QVERIFY(Passes(field, QAccessible::Focus));
    }

    // A new focus as GTK tells it: the object told before as unfocused, the new one as focused, each by its
    // path and with the application's root; and not as the bridge would, with AT-SPI's legacy focus event.
    void focusToldAsGtkTellsIt()
    {
        QDBusServer server(u"unix:tmpdir=%1"_s.arg(QDir::tempPath()));
        QVERIFY(server.isConnected());
        BusListener listener;
        bool listening = false;
        connect(&server, &QDBusServer::newConnection, this, [&](const QDBusConnection& connection) {
            listening = QDBusConnection(connection)
                            .connect(QString(), QString(), u"org.a11y.atspi.Event.Object"_s,
                                     u"StateChanged"_s, &listener, SLOT(Receive(QDBusMessage)));
        });
        // The bridge's connection, by the name it has in Qt (6.4).
        const QDBusConnection bus = QDBusConnection::connectToPeer(server.address(), u"a11y"_s);
        QVERIFY(bus.isConnected());
        QTRY_VERIFY(listening);

        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!Passes(first, QAccessible::Focus));
        QTRY_VERIFY(!listener.received.isEmpty());
        QCOMPARE(listener.received.last().arguments().value(1), QVariant(1));
        listener.received.clear();

        QVERIFY(!Passes(second, QAccessible::Focus));
        QTRY_COMPARE(listener.received.size(), 2);
        const auto path = [](QWidget* widget) {
            return u"/org/a11y/atspi/accessible/"_s +
                   QString::number(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
        };
        const QString service = bus.baseService();
        const QString root = service + u" /org/a11y/atspi/accessible/root"_s;
        QStringList told;
        for (const QDBusMessage& signal : std::as_const(listener.received)) {
            const QVariantList arguments = signal.arguments();
            told << u"%1 %2: %3 %4 %5, %6, %7"_s.arg(
                signal.path(), signal.signature(), arguments.value(0).toString(),
                arguments.value(1).toString(), arguments.value(2).toString(),
                Reference(arguments.value(3).value<QDBusVariant>().variant()), Reference(arguments.value(4)));
        }
        QCOMPARE(told, (QStringList{
                           u"%1 siiv(so): focused 0 0, %2 %1, %3"_s.arg(path(first), service, root),
                           u"%1 siiv(so): focused 1 0, %2 %1, %3"_s.arg(path(second), service, root),
                       }));
        QDBusConnection::disconnectFromPeer(u"a11y"_s);
    }
};

} // namespace zelvano

QTEST_MAIN(zelvano::UpdateFilterTest)
#include "UpdateFilterTest.moc"

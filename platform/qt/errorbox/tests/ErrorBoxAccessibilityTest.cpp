#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>

#include "platform/qt/errorbox/MessageText.h"
#include "platform/qt/errorbox/SpokenMessage.h"
#include "tests/support/ShowAndInspect.h"
#include "tests/support/TestMain.h"

namespace zelvano {

class ErrorBoxAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DropOffscreenSizeHintWarnings(); }
    void alertNamedByCaptionDescribedByMessage_data();
    void alertNamedByCaptionDescribedByMessage();
    void copyKeysOnOkCopyTheWholeMessage();
    void screenReaderHearsPastANul();
};

void ErrorBoxAccessibilityTest::alertNamedByCaptionDescribedByMessage_data()
{
    QTest::addColumn<QString>("message");

    QTest::newRow("short message") << QStringLiteral("'abc' ist kein gültiger Integerwert.");
    QTest::newRow("a million digits") << QStringLiteral("'") + QString(1'000'000, u'1') +
                                             QStringLiteral("' ist kein gültiger Integerwert.");
}

void ErrorBoxAccessibilityTest::alertNamedByCaptionDescribedByMessage()
{
    QFETCH(QString, message);

    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    ShowAndInspect(message, [&](QDialog& box) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(accessible != nullptr);
        role = accessible->role();
        name = accessible->text(QAccessible::Name);
        description = accessible->text(QAccessible::Description);
    });
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(name, QStringLiteral("Zelvano"));
    QCOMPARE(description, SpokenMessage::Of(message));
}

void ErrorBoxAccessibilityTest::copyKeysOnOkCopyTheWholeMessage()
{
    const QString message = QString(1'000'000, u'1') + QStringLiteral("\nzweite Zeile.");
    QGuiApplication::clipboard()->clear();
    QString focused;
    ShowAndInspect(message, [&](QDialog& box) {
        // The copy keys work on the control with the keyboard focus, which an active window has.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        auto* ok = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QVERIFY(ok != nullptr);
        focused = ok->text();
        QTest::keyClick(ok, Qt::Key_C, Qt::ControlModifier);
    });
    QCOMPARE(focused, QStringLiteral("OK"));
    QVERIFY2(
        QGuiApplication::clipboard()->text() == message,
        qPrintable(QStringLiteral("%1 characters copied").arg(QGuiApplication::clipboard()->text().size())));
}

void ErrorBoxAccessibilityTest::screenReaderHearsPastANul()
{
    // A screen reader's text ends at a NUL: what it is given holds none, and still says all of the message.
    const QString message =
        QStringLiteral("'7") + QChar(u'\0') + QStringLiteral("8' ist kein gültiger Integerwert.");
    QString description;
    QString text;
    QString copied;
    ShowAndInspect(message, [&](QDialog& box) {
        description = QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description);
        auto* view = box.findChild<MessageText*>();
        QAccessibleTextInterface* textInterface =
            QAccessible::queryAccessibleInterface(view)->textInterface();
        QVERIFY(textInterface != nullptr);
        text = textInterface->text(0, textInterface->characterCount());
        copied = view->MessagePart(0, textInterface->characterCount());
    });
    QCOMPARE(description, QStringLiteral("'7 Nullzeichen 8' ist kein gültiger Integerwert."));
    // The view shows the NUL as its symbol, the rest of the message after it.
    QVERIFY2(!text.contains(QChar(u'\0')) && text.contains(QChar(u'\u2400')) &&
                 text.endsWith(QStringLiteral("' ist kein gültiger Integerwert.")),
             qPrintable(text));
    QCOMPARE(copied, message);
}

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::ErrorBoxAccessibilityTest)
#include "ErrorBoxAccessibilityTest.moc"

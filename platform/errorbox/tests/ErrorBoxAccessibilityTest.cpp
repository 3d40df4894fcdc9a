/*
 * Opens a real message box and checks what assistive technology and the copy keys get from it. A
 * test hands ShowAndInspect a message and a lambda; the lambda runs while the box is open and
 * stores what it finds in the test's locals. The comparisons come after the box has closed,
 * against a description from SpokenMessage or the text on the clipboard.
 */
#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/errorbox/ErrorBox.h"
#include "platform/errorbox/SpokenMessage.h"
#include "tests/support/TestMain.h"

namespace zelvano {
namespace {

// Shows the box and hands it to inspect while it is open; closes it afterwards.
void ShowAndInspect(const QString& message, const std::function<void(QDialog& box)>& inspect)
{
    // Queued before Show, so that it fires in the event loop of the open box. Capturing by
    // reference relies on Show returning only afterwards.
    QTimer::singleShot(0, [&] {
        QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        inspect(*box);
        if (box != nullptr) {
            box->reject();
        }
    });
    ErrorBox::Show(QStringLiteral("Zelvano"), message);
}

} // namespace

class ErrorBoxAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DropOffscreenSizeHintWarnings(); }
    void alertNamedByCaptionDescribedByMessage_data();
    void alertNamedByCaptionDescribedByMessage();
    void copyKeysOnOkCopyTheWholeMessage();
};

void ErrorBoxAccessibilityTest::alertNamedByCaptionDescribedByMessage_data()
{
    QTest::addColumn<QString>("message");

    QTest::newRow("short message") << QStringLiteral("'abc' ist kein gültiger Integerwert.");
    // 1 + 1,000,000 + 32 characters exceed kWholeUpTo, so the expected description keeps 400 at
    // the start and 100 at the end and gives 999.533 as left out.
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
        // A failure here leaves only the lambda; role then stays NoRole and the comparison after
        // the box fails too.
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
    // Reports only the length, as QCOMPARE would print from a text of a million characters.
    QVERIFY2(
        QGuiApplication::clipboard()->text() == message,
        qPrintable(QStringLiteral("%1 characters copied").arg(QGuiApplication::clipboard()->text().size())));
}

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::ErrorBoxAccessibilityTest)
#include "ErrorBoxAccessibilityTest.moc"

// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QTextCursor>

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
    void messageReadAsCopiedWithoutMarks_data();
    void messageReadAsCopiedWithoutMarks();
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
    QCOMPARE(description, SpokenMessage(message));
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
        copied = view->MessagePart(0, view->ShownPosition(textInterface->characterCount()));
    });
    QCOMPARE(description, QStringLiteral("'7 Nullzeichen 8' ist kein gültiger Integerwert."));
    // The view shows the NUL as its symbol, the rest of the message after it.
    QVERIFY2(!text.contains(QChar(u'\0')) && text.contains(QChar(u'\u2400')) &&
                 text.endsWith(QStringLiteral("' ist kein gültiger Integerwert.")),
             qPrintable(text));
    QCOMPARE(copied, message);
}

void ErrorBoxAccessibilityTest::messageReadAsCopiedWithoutMarks_data()
{
    QTest::addColumn<QString>("message");

    const QString sentence = QStringLiteral(" ist kein gültiger Integerwert.");
    QTest::newRow("left-to-right quote") << QStringLiteral("'abc'") + sentence;
    QTest::newRow("right-to-left quote") << QStringLiteral("'\u05D0\u05D1'") + sentence;
    QTest::newRow("quote with an isolate it ends, one it leaves open")
        << QStringLiteral("'a\u2069b\u2066c'") + sentence;
    QTest::newRow("quote over a CR LF and a line separator") << QStringLiteral("'a\r\nb\u2028c'") + sentence;
    QTest::newRow("empty quote") << QStringLiteral("''") + sentence;
}

// A braille display and a screen reader get the message as a copy of it gives it, not the marks that keep its
// direction on the screen, and every offset they name is the copy's.
void ErrorBoxAccessibilityTest::messageReadAsCopiedWithoutMarks()
{
    QFETCH(QString, message);

    QString read;
    QString shown;
    QStringList wrong;
    ShowAndInspect(message, [&](QDialog& box) {
        auto* view = box.findChild<MessageText*>();
        QVERIFY(view != nullptr);
        shown = view->toPlainText();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        QAccessibleTextInterface* reading = accessible->textInterface();
        QVERIFY(reading != nullptr);
        read = reading->text(0, reading->characterCount());
        QCOMPARE(accessible->text(QAccessible::Value), read);
        // CR LF is one line break, with no place for the caret inside.
        for (int offset = 0, unit = 1; offset <= reading->characterCount(); offset += unit) {
            unit = read.mid(offset, 2) == u"\r\n" ? 2 : 1;
            reading->setCursorPosition(offset);
            if (reading->cursorPosition() != offset) {
                wrong
                    << QStringLiteral("caret set to %1 is at %2").arg(offset).arg(reading->cursorPosition());
            }
            if (offset == reading->characterCount()) {
                break;
            }
            // A character the screen reader selects is the character a copy of the selection gives.
            reading->setSelection(0, offset, offset + unit);
            int start = -1;
            int end = -1;
            reading->selection(0, &start, &end);
            const QTextCursor cursor = view->textCursor();
            const QString copied = view->MessagePart(cursor.selectionStart(), cursor.selectionEnd());
            if (std::pair(start, end) != std::pair(offset, offset + unit) ||
                copied != read.mid(offset, unit)) {
                wrong << QStringLiteral("offset %1 ('%2'): selection %3..%4, copied '%5'")
                             .arg(offset)
                             .arg(read.mid(offset, unit), QString::number(start), QString::number(end),
                                  copied);
            }
        }
    });
    QCOMPARE(read, message);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    // The screen still shows the quote isolated.
    const QChar isolate = message.contains(u'\u05D0') ? u'\u2067' : u'\u2066';
    QVERIFY2(message.size() <= 2 + 31 || shown.contains(isolate), qPrintable(shown));
}

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::ErrorBoxAccessibilityTest)
#include "ErrorBoxAccessibilityTest.moc"

// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/EditAccessible.h"

#include <QAccessible>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/controls/EditPeer.h"
#include "tests/support/TestMain.h"

namespace zelvano {
using namespace Qt::StringLiterals;

// A window of two fields, to move the focus from one to the other.
struct TwoFields {
    TwoFields()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
    }

    QWidget window;
    EditPeer* first = new EditPeer(&window);
    EditPeer* second = new EditPeer(&window);
};

// What a screen reader reads of a field, through the interface Qt hands it.
class EditAccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DropOffscreenSizeHintWarnings(); }

    void attributeRunCoversEachCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("one digit") << u"7"_s;
        QTest::newRow("the start value") << u"16"_s;
        QTest::newRow("three digits") << u"255"_s;
        QTest::newRow("hexadecimal result") << u"000FF"_s;
        QTest::newRow("32 binary digits") << u"00000000000000000000000011111111"_s;
        QTest::newRow("minus sign") << u"-1"_s;
        QTest::newRow("5000 zeros and an x") << QString(5000, u'0') + u'x';
    }

    // Screen readers build the line from the runs; a run that ends short drops the last character.
    void attributeRunCoversEachCharacter()
    {
        QFETCH(QString, text);
        EditPeer field;
        field.setText(text);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
        QVERIFY(accessible != nullptr);
        QAccessibleTextInterface* reading = accessible->textInterface();
        QVERIFY(reading != nullptr);
        QCOMPARE(reading->characterCount(), text.size());
        QCOMPARE(reading->text(0, reading->characterCount()), text);
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            reading->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && offset < end,
                     qPrintable(u"offset %1: run %2..%3"_s.arg(offset).arg(start).arg(end)));
        }
        QCOMPARE(accessible->role(), QAccessible::EditableText);
    }

    // A field the focus left tells no selection, as it shows none: screen readers join the selections of
    // neighbouring fields into the value of the one they are asked about.
    void fieldLeftTellsNoSelection()
    {
        ZELVANO_SKIP_WITHOUT_FOCUS();
        TwoFields fields;
        EditPeer* first = fields.first;
        EditPeer* second = fields.second;
        QWidget& window = fields.window;
        first->setText(u"255"_s);
        second->setText(u"000FF"_s);
        window.show();
        QVERIFY(WaitForWindowUp(&window));
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(first->selectedText(), u"255"_s);
        QAccessibleTextInterface* reading = QAccessible::queryAccessibleInterface(first)->textInterface();
        int start = -1;
        int end = -1;
        reading->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 3));

        second->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(second->selectedText(), u"000FF"_s);
        QVERIFY(!first->hasSelectedText());
        reading->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 0));
        QCOMPARE(reading->selectionCount(), 0);
    }

    // The selection on keyboard entry waits until the focus is reported, but never for a key or a click.
    void keyAndClickRightAfterEntryFindTheTextSelected_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("key replaces the selection") << false;
        QTest::newRow("click puts the caret at its place") << true;
    }

    void keyAndClickRightAfterEntryFindTheTextSelected()
    {
        ZELVANO_SKIP_WITHOUT_FOCUS();
        QFETCH(bool, click);
        TwoFields fields;
        EditPeer* first = fields.first;
        EditPeer* second = fields.second;
        QWidget& window = fields.window;
        second->setText(u"000FF"_s);
        window.show();
        QVERIFY(WaitForWindowUp(&window));
        first->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(first->hasFocus());

        second->setFocus(Qt::TabFocusReason);
        if (click) {
            QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(2, second->height() / 2));
            QCOMPARE(second->cursorPosition(), 0);
            QVERIFY(!second->hasSelectedText());
        } else {
            QTest::keyClick(second, Qt::Key_7);
            QCOMPARE(second->text(), u"7"_s);
        }
    }
};

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::EditAccessibleTest)
#include "EditAccessibleTest.moc"

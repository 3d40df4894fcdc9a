// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TForm1.h"

#include <memory>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "tests/support/Form1Widgets.h"
#include "tests/support/ModalBoxProbe.h"
#include "tests/support/TestMain.h"

using zelvano::Application;
using zelvano::TForm1;

using namespace Qt::StringLiterals;

namespace {

// The control of the window that has the keyboard focus, by name.
QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

// Takes "WIDTHxHEIGHT"; returns an invalid size for anything else.
QSize ParseSize(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split('x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

// Takes "LEFT TOP WIDTH HEIGHT"; returns an invalid rect for anything else.
QRect ParseFrame(const QByteArray& text)
{
    const QList<QByteArray> parts = text.simplified().split(' ');
    return parts.size() == 4 ? QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt())
                             : QRect();
}

} // namespace

class TForm1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zelvano::DropOffscreenSizeHintWarnings(); }

    void init()
    {
        zelvano::CurrentValue = 0;
        form_ = std::make_unique<TForm1>();
        ui_.emplace(*form_);
        ui_->window->show();
        QVERIFY(zelvano::WaitForWindowUp(ui_->window));
    }

    void cleanup()
    {
        zelvano::WaitForLastFrame(ui_->window);
        ui_.reset();
        form_.reset();
    }

    void startsWithTheDesignedTextsAndDecimalSelected()
    {
        QCOMPARE(ui_->window->windowTitle(), QStringLiteral("Zelvano  ;  Zahlentypen ineinander umwandeln"));
        QCOMPARE(ui_->Edit1->text(), QStringLiteral("16"));
        QCOMPARE(ui_->Edit2->text(), QStringLiteral("Edit2"));
        QCOMPARE(ui_->Edit3->text(), QStringLiteral("Edit3"));
        ZELVANO_SKIP_WITHOUT_FOCUS();
        QCOMPARE(FocusName(), QStringLiteral("Edit1"));
        // Selected once the focus is reported, a moment after it is given.
        QTRY_COMPARE(ui_->Edit1->selectedText(), QStringLiteral("16"));
    }

    void controlsHaveTheDesignedPlacesAndOrder()
    {
        struct Control {
            QWidget* widget;
            const char* name;
            QRect geometry;
        };
        const Control controls[] = {
            {ui_->Label1, "Label1", {16, 32, 37, 13}},     {ui_->Label2, "Label2", {144, 32, 60, 13}},
            {ui_->Label3, "Label3", {293, 32, 24, 13}},    {ui_->Edit1, "Edit1", {16, 56, 121, 21}},
            {ui_->Edit2, "Edit2", {144, 56, 142, 21}},     {ui_->Edit3, "Edit3", {293, 56, 217, 21}},
            {ui_->Button1, "Button1", {20, 105, 141, 25}},
        };
        const QObjectList siblings = ui_->Label1->parentWidget()->children();
        for (qsizetype i = 0; i < std::ssize(controls); ++i) {
            const Control& control = controls[i];
            QCOMPARE(control.widget->objectName(), QString::fromLatin1(control.name));
            QCOMPARE(siblings.indexOf(control.widget), i);
            QCOMPARE(control.widget->mapTo(ui_->window, QPoint()), control.geometry.topLeft());
            QCOMPARE(control.widget->font().family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(control.widget->font().pixelSize(), 11);
            if (qobject_cast<QLabel*>(control.widget) != nullptr) {
                // Labels take the size of their caption in whatever font stands in.
                QCOMPARE(control.widget->size(), control.widget->sizeHint());
                QCOMPARE(control.widget->focusPolicy(), Qt::NoFocus);
            } else {
                QCOMPARE(control.widget->size(), control.geometry.size());
            }
        }
        QCOMPARE(ui_->Button1->text(), QStringLiteral("dez - Zahl umwandeln"));
        QCOMPARE(ui_->Label1->text(), QStringLiteral("Dezimal"));
        QCOMPARE(ui_->Label2->text(), QStringLiteral("Hexadezimal"));
        QCOMPARE(ui_->Label3->text(), QStringLiteral("Binär"));
    }

    void windowHasTheDesignedFrame()
    {
        // The offscreen platform's own screen, 800 x 800, is too narrow for
        // the designed place: the window moves left just enough to be on it.
        // CTest runs this again on screens of other sizes, each named with
        // its frame in the environment; on one smaller than the window, the
        // window is as large as the screen.
        const QByteArray screen = qgetenv("ZELVANO_SCREEN");
        const QSize size = screen.isEmpty() ? QSize(800, 800) : ParseSize(screen);
        const QByteArray frame = qgetenv("ZELVANO_FRAME");
        const QRect expected = frame.isEmpty() ? QRect(199, 269, 601, 230) : ParseFrame(frame);
        // The offscreen platform has a frame of its own, 2 pixels all round.
        QCOMPARE(ui_->window->frameGeometry().size(), expected.size());
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            QSKIP("A Wayland compositor places windows itself and does not tell them where");
        }
        QCOMPARE(ui_->window->screen()->availableGeometry(), QRect(QPoint(), size));
        QCOMPARE(ui_->window->frameGeometry(), expected);
    }

    void drawnInTheButtonFaceWithLabelsInWindowText()
    {
        // Colours of a theme that tells its roles apart, where the stock one makes several alike.
        const QColor face(255, 255, 0);
        const QColor windowText(255, 0, 0);
        QPalette palette = ui_->window->palette();
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::Window, QColor(0, 255, 255));
        palette.setColor(QPalette::Base, QColor(255, 255, 255));
        palette.setColor(QPalette::WindowText, windowText);
        palette.setColor(QPalette::ButtonText, QColor(0, 0, 255));
        palette.setColor(QPalette::Text, QColor(0, 0, 255));
        ui_->window->setPalette(palette);
        const QImage shot = ui_->window->grab().toImage();

        // Left of the labels, and between the fields and the button.
        for (const QPoint at : {QPoint(4, 40), QPoint(300, 95)}) {
            QCOMPARE(shot.pixelColor(at), face);
        }
        const QRect label(ui_->Label1->mapTo(ui_->window, QPoint()), ui_->Label1->size());
        int inWindowText = 0;
        int inOther = 0;
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // Smoothed over the face, window text keeps full red and no blue; a text mostly covers some.
                if (c.red() != 255 || c.blue() != 0) {
                    ++inOther;
                } else if (c.green() < 128) {
                    ++inWindowText;
                }
            }
        }
        QVERIFY2(inWindowText > 10 && inOther == 0,
                 qPrintable(QStringLiteral("%1 pixels in window text, %2 in another colour")
                                .arg(inWindowText)
                                .arg(inOther)));
    }

    void clickConverts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<int>("value");

        QTest::newRow("initial 16") << u"16"_s << u"00010"_s << u"00000000000000000000000000010000"_s << 16;
        QTest::newRow("-1: all bits") << u"-1"_s << u"FFFFFFFF"_s << QString(32, '1') << -1;
        QTest::newRow("hex prefix") << u"$FF"_s << u"000FF"_s << u"00000000000000000000000011111111"_s << 255;
        QTest::newRow("lowest value")
            << u"-2147483648"_s << u"80000000"_s << u"1"_s + QString(31, '0') << INT_MIN;
    }

    void clickConverts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, hex);
        QFETCH(QString, binary);
        QFETCH(int, value);

        zelvano::ModalBoxProbe probe;
        ui_->Edit1->setText(typed);
        QTest::mouseClick(ui_->Button1, Qt::LeftButton);

        QVERIFY2(probe.Boxes().isEmpty(), qPrintable(probe.Boxes().value(0).texts.join('|')));
        QCOMPARE(ui_->Edit1->text(), typed);
        QCOMPARE(ui_->Edit2->text(), hex);
        QCOMPARE(ui_->Edit3->text(), binary);
        QCOMPARE(zelvano::CurrentValue, value);
        if (zelvano::WindowsGetFocus()) {
            QCOMPARE(FocusName(), QStringLiteral("Button1"));
        }
    }

    void widestResultsFitTheirFields()
    {
        ui_->Edit1->setText(QStringLiteral("-1"));
        QTest::mouseClick(ui_->Button1, Qt::LeftButton);
        // Of all values, -1 gives the widest texts in the design font's stand-in.
        for (const QLineEdit* field : {ui_->Edit2, ui_->Edit3}) {
            QStyleOptionFrame option;
            option.initFrom(field);
            // The contents rect less the field's own margin of two pixels each side.
            const int room =
                field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4;
            const int needed = field->fontMetrics().horizontalAdvance(field->text());
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 in %2: %3 > %4")
                                                    .arg(field->objectName(), field->fontInfo().family())
                                                    .arg(needed)
                                                    .arg(room)));
        }
    }

    void resultsTooWideForTheirFieldsShowTheirStart()
    {
        // A large face overflows both fields, as a wide stand-in for the
        // design font does.
        for (QLineEdit* field : {ui_->Edit2, ui_->Edit3}) {
            QFont large = field->font();
            large.setPixelSize(40);
            field->setFont(large);
        }
        ui_->Edit1->setText(QStringLiteral("-2147483648"));
        // The second click sets the same texts again, which moves Qt's caret
        // to the end without a change of text.
        for (int click = 1; click <= 2; ++click) {
            ui_->Button1->click();
            for (QLineEdit* field : {ui_->Edit2, ui_->Edit3}) {
                QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) > field->width());
                // Qt scrolls a field to its caret when it paints it.
                field->repaint();
                const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                QVERIFY2(field->cursorPosition() == 0 && caret.left() < field->width() / 8,
                         qPrintable(QStringLiteral("click %1, %2: caret at %3, x = %4")
                                        .arg(click)
                                        .arg(field->objectName())
                                        .arg(field->cursorPosition())
                                        .arg(caret.left())));
            }
        }
    }

    void textTypedIntoTheOutputFieldsIsOverwritten()
    {
        ui_->Edit2->setText(QStringLiteral("getippt"));
        ui_->Edit3->setText(QStringLiteral("auch"));
        QTest::mouseClick(ui_->Button1, Qt::LeftButton);
        QCOMPARE(ui_->Edit2->text(), QStringLiteral("00010"));
        QCOMPARE(ui_->Edit3->text(), QStringLiteral("00000000000000000000000000010000"));
    }

    void invalidTextShowsTheBoxAndChangesNothing_data()
    {
        QTest::addColumn<QString>("before"); // converted first, or empty for nothing
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        QTest::newRow("trailing blank, nothing converted yet")
            << u""_s << u"255 "_s << u"'255 ' ist kein gültiger Integerwert."_s;
        QTest::newRow("trailing blank after a conversion")
            << u"16"_s << u"255 "_s << u"'255 ' ist kein gültiger Integerwert."_s;
        QTest::newRow("empty field") << u"-1"_s << u""_s << u"'' ist kein gültiger Integerwert."_s;
        QTest::newRow("markup shown as typed")
            << u""_s << u"<b>1</b>&amp;"_s << u"'<b>1</b>&amp;' ist kein gültiger Integerwert."_s;
        QTest::newRow("percent sign kept") << u""_s << u"50%"_s << u"'50%' ist kein gültiger Integerwert."_s;
        QTest::newRow("letters beyond ASCII kept")
            << u""_s << u"zwölf"_s << u"'zwölf' ist kein gültiger Integerwert."_s;
    }

    void invalidTextShowsTheBoxAndChangesNothing()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, message);

        if (!before.isEmpty()) {
            ui_->Edit1->setText(before);
            ui_->Button1->click();
        }
        const QString hex = ui_->Edit2->text();
        const QString binary = ui_->Edit3->text();
        const std::int32_t value = zelvano::CurrentValue;

        zelvano::ModalBoxProbe probe;
        ui_->Edit1->setText(typed);
        QTest::mouseClick(ui_->Button1, Qt::LeftButton);

        QCOMPARE(probe.Boxes().size(), 1);
        QCOMPARE(probe.Boxes()[0].caption, QString::fromStdString(Application->Title()));
        QVERIFY2(probe.Boxes()[0].texts.contains(message), qPrintable(probe.Boxes()[0].texts.join('|')));
        QCOMPARE(ui_->Edit1->text(), typed);
        QCOMPARE(ui_->Edit2->text(), hex);
        QCOMPARE(ui_->Edit3->text(), binary);
        QCOMPARE(zelvano::CurrentValue, value);
        if (zelvano::WindowsGetFocus()) {
            QTRY_COMPARE(QApplication::activeWindow(), ui_->window);
            QCOMPARE(FocusName(), QStringLiteral("Button1"));
        }
    }

    void twoInvalidClicksShowTwoBoxes()
    {
        zelvano::ModalBoxProbe probe;
        ui_->Edit1->setText(QStringLiteral("abc"));
        QTest::mouseClick(ui_->Button1, Qt::LeftButton);
        if (zelvano::WindowsGetFocus()) {
            QTRY_COMPARE(QApplication::activeWindow(), ui_->window);
        }
        QTest::keyClick(ui_->Button1, Qt::Key_Return);

        QCOMPARE(probe.Boxes().size(), 2);
        for (const zelvano::ModalBoxProbe::Box& box : probe.Boxes()) {
            QVERIFY(box.texts.contains(QStringLiteral("'abc' ist kein gültiger Integerwert.")));
        }
        QCOMPARE(ui_->Edit2->text(), QStringLiteral("Edit2"));
    }

    void keyboard_data()
    {
        ZELVANO_SKIP_WITHOUT_FOCUS();
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("converts");

        const Qt::KeyboardModifiers none;
        QTest::newRow("Tab: Edit1 to Edit2") << u"Edit1"_s << int(Qt::Key_Tab) << none << u"Edit2"_s << false;
        QTest::newRow("Tab: Edit2 to Edit3") << u"Edit2"_s << int(Qt::Key_Tab) << none << u"Edit3"_s << false;
        QTest::newRow("Tab: Edit3 to Button1")
            << u"Edit3"_s << int(Qt::Key_Tab) << none << u"Button1"_s << false;
        QTest::newRow("Tab: Button1 round to Edit1")
            << u"Button1"_s << int(Qt::Key_Tab) << none << u"Edit1"_s << false;
        QTest::newRow("Shift+Tab: Edit1 round to Button1")
            << u"Edit1"_s << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"Button1"_s
            << false;
        QTest::newRow("Shift+Tab: Button1 to Edit3")
            << u"Button1"_s << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"Edit3"_s
            << false;
        QTest::newRow("Right on Button1: next")
            << u"Button1"_s << int(Qt::Key_Right) << none << u"Edit1"_s << false;
        QTest::newRow("Down on Button1: next")
            << u"Button1"_s << int(Qt::Key_Down) << none << u"Edit1"_s << false;
        QTest::newRow("Left on Button1: previous")
            << u"Button1"_s << int(Qt::Key_Left) << none << u"Edit3"_s << false;
        QTest::newRow("Up on Button1: previous")
            << u"Button1"_s << int(Qt::Key_Up) << none << u"Edit3"_s << false;
        QTest::newRow("Enter on Button1 converts")
            << u"Button1"_s << int(Qt::Key_Return) << none << u"Button1"_s << true;
        QTest::newRow("keypad Enter on Button1 converts")
            << u"Button1"_s << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << u"Button1"_s
            << true;
        QTest::newRow("Space on Button1 converts")
            << u"Button1"_s << int(Qt::Key_Space) << none << u"Button1"_s << true;
        QTest::newRow("Shift+Enter on Button1: nothing")
            << u"Button1"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"Button1"_s
            << false;
        QTest::newRow("Ctrl+Enter on Button1: nothing")
            << u"Button1"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
            << u"Button1"_s << false;
        QTest::newRow("Alt+Enter on Button1: nothing")
            << u"Button1"_s << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << u"Button1"_s
            << false;
        QTest::newRow("Escape on Button1: nothing")
            << u"Button1"_s << int(Qt::Key_Escape) << none << u"Button1"_s << false;
        QTest::newRow("Enter in Edit1: nothing")
            << u"Edit1"_s << int(Qt::Key_Return) << none << u"Edit1"_s << false;
        QTest::newRow("Enter in Edit2: nothing")
            << u"Edit2"_s << int(Qt::Key_Return) << none << u"Edit2"_s << false;
        QTest::newRow("Enter in Edit3: nothing")
            << u"Edit3"_s << int(Qt::Key_Return) << none << u"Edit3"_s << false;
        QTest::newRow("Escape in Edit1: nothing")
            << u"Edit1"_s << int(Qt::Key_Escape) << none << u"Edit1"_s << false;
    }

    void keyboard()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, to);
        QFETCH(bool, converts);

        auto* start = ui_->window->findChild<QWidget*>(from);
        start->setFocus(Qt::TabFocusReason);
        const QString edit1 = ui_->Edit1->text();
        zelvano::ModalBoxProbe probe;

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);

        QCOMPARE(FocusName(), to);
        QCOMPARE(ui_->Edit2->text(), converts ? QStringLiteral("00010") : QStringLiteral("Edit2"));
        QCOMPARE(ui_->Edit1->text(), edit1);
        QVERIFY(probe.Boxes().isEmpty());
        QVERIFY(ui_->window->isVisible());
    }

    void spaceConvertsOnRelease()
    {
        ui_->Button1->setFocus(Qt::TabFocusReason);
        QTest::keyPress(ui_->Button1, Qt::Key_Space);
        QCOMPARE(ui_->Edit2->text(), QStringLiteral("Edit2"));
        QTest::keyRelease(ui_->Button1, Qt::Key_Space);
        QCOMPARE(ui_->Edit2->text(), QStringLiteral("00010"));
    }

    void fieldEnteredByKeyboardIsSelected_data()
    {
        ZELVANO_SKIP_WITHOUT_FOCUS();
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("field");

        QTest::newRow("Tab into Edit2") << u"Edit1"_s << int(Qt::Key_Tab) << u"Edit2"_s;
        QTest::newRow("Tab round into Edit1") << u"Button1"_s << int(Qt::Key_Tab) << u"Edit1"_s;
        QTest::newRow("Shift+Tab into Edit3") << u"Button1"_s << int(Qt::Key_Backtab) << u"Edit3"_s;
        QTest::newRow("Right from Button1 into Edit1") << u"Button1"_s << int(Qt::Key_Right) << u"Edit1"_s;
        QTest::newRow("Up from Button1 into Edit3") << u"Button1"_s << int(Qt::Key_Up) << u"Edit3"_s;
    }

    void fieldEnteredByKeyboardIsSelected()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, field);

        ui_->window->findChild<QWidget*>(from)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

        auto* edit = ui_->window->findChild<QLineEdit*>(field);
        QCOMPARE(FocusName(), field);
        QTRY_COMPARE(edit->selectedText(), edit->text());
    }

    void fieldEnteredByMouseGetsTheCaretAtTheClick()
    {
        ZELVANO_SKIP_WITHOUT_FOCUS();
        // Between "E" and "d" of "Edit2": past the frame and the first letter.
        const QPoint click(ui_->Edit2->fontMetrics().horizontalAdvance(QLatin1Char('E')) + 4,
                           ui_->Edit2->height() / 2);
        QTest::mouseClick(ui_->Edit2, Qt::LeftButton, {}, click);

        QCOMPARE(FocusName(), QStringLiteral("Edit2"));
        QVERIFY(!ui_->Edit2->hasSelectedText());
        QCOMPARE(ui_->Edit2->cursorPosition(), ui_->Edit2->cursorPositionAt(click));
        QVERIFY(ui_->Edit2->cursorPosition() > 0);
    }

    void returningToTheWindowKeepsTheSelection()
    {
        ZELVANO_SKIP_WITHOUT_FOCUS();
        ui_->Edit1->deselect();
        ui_->Edit1->setCursorPosition(1);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        ui_->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ui_->window));

        QCOMPARE(FocusName(), QStringLiteral("Edit1"));
        QVERIFY(!ui_->Edit1->hasSelectedText());
        QCOMPARE(ui_->Edit1->cursorPosition(), 1);
    }

    void longTextIsQuotedInFull()
    {
        const QString typed = QString(32766, QLatin1Char('7')) + QLatin1Char('x');
        zelvano::ModalBoxProbe probe;
        ui_->Edit1->setText(typed);
        QTest::mouseClick(ui_->Button1, Qt::LeftButton);

        QCOMPARE(probe.Boxes().size(), 1);
        QVERIFY(probe.Boxes()[0].texts.contains("'" + typed + "' ist kein gültiger Integerwert."));
    }

    void unseenCharactersOfTheTextAreNamedInTheBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::newRow("soft hyphen") << "1\u00ad6"
                                     << "U+00AD (weicher Trennstrich)";
        QTest::newRow("direction mark") << "\u200e16"
                                        << "U+200E (Links-nach-rechts-Marke)";
        QTest::newRow("no-break space") << "\u00a016"
                                        << "U+00A0 (geschütztes Leerzeichen)";
        QTest::newRow("apostrophe and blank inside the text") << "1' 2\u200b"
                                                              << "U+200B (Leerzeichen ohne Breite)";
    }

    void unseenCharactersOfTheTextAreNamedInTheBox()
    {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        zelvano::ModalBoxProbe probe;
        ui_->Edit1->setText(typed);
        QTest::mouseClick(ui_->Button1, Qt::LeftButton);

        QCOMPARE(probe.Boxes().size(), 1);
        const QStringList texts = probe.Boxes()[0].texts;
        QVERIFY2(texts.contains("'" + typed + "' ist kein gültiger Integerwert."),
                 qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(
                     "Der zitierte Text enthält unsichtbare oder verwechselbare Zeichen: " + named + "."),
                 qPrintable(texts.join('|')));
    }

    void fieldsAreNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");

        QTest::newRow("Edit1") << u"Edit1"_s << u"Dezimal"_s;
        QTest::newRow("Edit2") << u"Edit2"_s << u"Hexadezimal"_s;
        QTest::newRow("Edit3") << u"Edit3"_s << u"Binär"_s;
    }

    void fieldsAreNamedByTheirLabels()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);

        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(ui_->window->findChild<QWidget*>(field));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void scrollBarsWhenSmallerThanTheControls_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");

        QTest::newRow("exactly the controls' extent") << QSize(510, 130) << false << false;
        QTest::newRow("larger") << QSize(900, 600) << false << false;
        QTest::newRow("one pixel too narrow") << QSize(509, 300) << true << false;
        QTest::newRow("one pixel too low") << QSize(700, 129) << false << true;
        QTest::newRow("small both ways") << QSize(200, 40) << true << true;
    }

    void scrollBarsWhenSmallerThanTheControls()
    {
        QFETCH(QSize, client);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);

        ui_->window->resize(client);
        auto* area = ui_->window->findChild<QScrollArea*>();
        QVERIFY(area != nullptr);
        QTRY_COMPARE(area->size(), client);
        QCoreApplication::processEvents();
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), horizontal);
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), vertical);
        // The controls keep their places within the scrolled area.
        QCOMPARE(ui_->Edit3->geometry(), QRect(293, 56, 217, 21));
        QCOMPARE(ui_->Button1->geometry(), QRect(20, 105, 141, 25));
    }

    void tabBringsTheWholeControlIntoView_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");

        QTest::newRow("Tab to Button1") << QSize(200, 60) << u"Edit3"_s << int(Qt::Key_Tab) << u"Button1"_s;
        QTest::newRow("Tab to Edit3") << QSize(300, 100) << u"Edit2"_s << int(Qt::Key_Tab) << u"Edit3"_s;
        QTest::newRow("Shift+Tab to Edit3")
            << QSize(300, 100) << u"Button1"_s << int(Qt::Key_Backtab) << u"Edit3"_s;
        QTest::newRow("Shift+Tab to Edit1")
            << QSize(300, 100) << u"Edit2"_s << int(Qt::Key_Backtab) << u"Edit1"_s;
        // Where the control does not fit, Qt's own view of the caret stays.
        QTest::newRow("Tab to Edit3, wider than the window")
            << QSize(200, 60) << u"Edit2"_s << int(Qt::Key_Tab) << u"Edit3"_s;
    }

    void tabBringsTheWholeControlIntoView()
    {
        QFETCH(QSize, client);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        ZELVANO_SKIP_WITHOUT_FOCUS();

        ui_->window->resize(client);
        auto* area = ui_->window->findChild<QScrollArea*>();
        QTRY_COMPARE(area->size(), client);
        auto* start = ui_->window->findChild<QWidget*>(from);
        start->setFocus(Qt::TabFocusReason);
        // Away from the control first, as a user who scrolled would be.
        area->horizontalScrollBar()->setValue(to == u"Edit1"_s ? area->horizontalScrollBar()->maximum() : 0);
        QTest::keyClick(start, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);

        QCOMPARE(FocusName(), to);
        auto* control = ui_->window->findChild<QWidget*>(to);
        const QRect onViewport(control->mapTo(area->viewport(), QPoint()), control->size());
        if (control->width() <= area->viewport()->width()) {
            QVERIFY2(area->viewport()->rect().contains(onViewport),
                     qPrintable(QStringLiteral("%1 px of %2 in view")
                                    .arg(area->viewport()->rect().intersected(onViewport).width())
                                    .arg(control->width())));
        } else {
            const QRect caret = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY(area->viewport()->rect().contains(caret.translated(onViewport.topLeft())));
        }
    }

private:
    std::unique_ptr<TForm1> form_;
    std::optional<zelvano::Form1Widgets> ui_;
};

ZELVANO_TEST_MAIN(TForm1Test)
#include "TForm1Test.moc"

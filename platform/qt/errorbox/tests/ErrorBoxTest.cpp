// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/errorbox/ErrorBox.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QWindow>

#include "conversion/NumberText.h"
#include "platform/common/ExceptionBoundary.h"
#include "platform/qt/errorbox/MessageText.h"
#include "platform/qt/errorbox/SpokenMessage.h"
#include "tests/support/ShowAndInspect.h"
#include "tests/support/TestMain.h"

namespace zelvano {
namespace {

MessageText* View(QDialog& box)
{
    return box.findChild<MessageText*>();
}

// The number of positions in the view's text, its end included.
int ShownLength(const MessageText& view)
{
    return view.document()->characterCount() - 1;
}

// The selected part of the message, as a copy takes it.
QString Selected(const MessageText& view)
{
    const QTextCursor cursor = view.textCursor();
    return view.MessagePart(cursor.selectionStart(), cursor.selectionEnd());
}

// The part of the message on every line of the view as it is on screen, in order, with their line breaks.
QStringList Lines(const MessageText& view)
{
    QList<int> starts;
    for (QTextBlock block = view.document()->firstBlock(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            starts.append(block.position() + block.layout()->lineAt(i).textStart());
        }
    }
    starts.append(ShownLength(view));
    QStringList lines;
    for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
        lines.append(view.MessagePart(starts[i], starts[i + 1]));
    }
    return lines;
}

// The rectangle, in viewport coordinates, of the character at position in the view's text.
QRect CharacterRect(const MessageText& view, int position)
{
    const QTextBlock block = view.document()->findBlock(position);
    int at = position - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(at);
    const QPointF origin = view.document()->documentLayout()->blockBoundingRect(block).topLeft();
    int trailing = at;
    const qreal leading = line.cursorToX(&at, QTextLine::Leading);
    const qreal right = at < block.length() - 1 ? line.cursorToX(&trailing, QTextLine::Trailing) : leading;
    const qreal top = view.cursorRect(QTextCursor(block)).top() + line.y();
    return QRectF(origin.x() + std::min(leading, right), top, std::abs(right - leading), line.height())
        .toAlignedRect();
}

// Where each character of the message stands in the view's text, -1 where the view shows it not.
QList<int> ShownPositions(const MessageText& view)
{
    QList<int> positions(view.Message().size(), -1);
    for (int p = 0; p < ShownLength(view); ++p) {
        const qsizetype at = view.MessagePart(0, p).size();
        if (at < positions.size() && view.MessagePart(p, p + 1).size() == 1) {
            positions[at] = p;
        }
    }
    return positions;
}

// Whether the whole text shows in the view without scrolling, and stays in place when the caret goes to
// its end.
bool TextFits(MessageText& view)
{
    const QSize text = view.TextSize(view.viewport()->width(), view.viewport()->height());
    view.moveCursor(QTextCursor::End);
    return view.viewport()->width() >= text.width() && view.viewport()->height() >= text.height() &&
           view.horizontalScrollBar()->value() == 0 && view.verticalScrollBar()->maximum() == 0;
}

// What a copy of the view's selection puts on the clipboard: copied with Ctrl+C where there is a
// clipboard, else what the copy would take.
QString CopySelection(MessageText& view)
{
    if (!WindowsGetFocus()) {
        return Selected(view);
    }
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// What the view puts on the clipboard when the user selects all of it and copies it with the keyboard.
QString CopyAll(MessageText& view)
{
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    return CopySelection(view);
}

// The box's text for a text that is no integer: the engine's own sentence, as a click passes it on, so that
// the box's quote and the engine's form cannot part unseen.
QString Rejected(const QString& text)
{
    const auto message = RunGuarded([&text] { static_cast<void>(ParseIntegerText(text.toStdString())); });
    return message ? QString::fromStdString(*message) : QString();
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsCaptionIconAndOneOkButton();
    void titleBarOffersOnlyClose();
    void quotesUpToTheLastApostropheBeforeABlank_data();
    void quotesUpToTheLastApostropheBeforeABlank();
    void showsTextLiterallyAndCompletely_data();
    void showsTextLiterallyAndCompletely();
    void showsWholeUpToTheLimitThenTheShortForm_data();
    void showsWholeUpToTheLimitThenTheShortForm();
    void everyLineBreakStartsALine();
    void shortMessageIsCompactWithoutScrollBars();
    void wrapsAtLineBreakOpportunities_data();
    void wrapsAtLineBreakOpportunities();
    void longTextFitsTheScreen_data();
    void longTextFitsTheScreen();
    void textIsSelectableAndCopyable();
    void shiftArrowsCopyExactlyThePartSelected_data();
    void shiftArrowsCopyExactlyThePartSelected();
    void contextMenuOffersGermanCopyAndSelectAll();
    void keysDismiss_data();
    void keysDismiss();
    void restoresActiveWindowAndFocusAndSitsOverIt();
    void sentenceStaysLeftToRightAroundTheQuotedText_data();
    void sentenceStaysLeftToRightAroundTheQuotedText();
    void quoteKeepsItsDirectionOnEveryLine();
    void invisibleCharactersAreNamedUnderTheMessage_data();
    void invisibleCharactersAreNamedUnderTheMessage();
    void screenReaderReadsTheTextLineByLine();
};

void ErrorBoxTest::initTestCase()
{
    DropOffscreenSizeHintWarnings();
}

void ErrorBoxTest::showsCaptionIconAndOneOkButton()
{
    QString caption;
    Qt::WindowModality modality = Qt::NonModal;
    QStringList buttons;
    QImage icon;
    const int iconSize = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    const QImage critical =
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(iconSize).toImage();

    ShowAndInspect(QStringLiteral("Fehler."), [&](QDialog& box) {
        caption = box.windowTitle();
        modality = box.windowModality();
        for (const QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
            buttons.append(button->text());
        }
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("icon"))) {
            icon = label->pixmap().toImage();
        }
    });

    QCOMPARE(caption, QStringLiteral("Zelvano"));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(!critical.isNull());
    QCOMPARE(icon, critical);
}

void ErrorBoxTest::titleBarOffersOnlyClose()
{
    Qt::WindowFlags flags;
    QString hints;
    bool cameBack = false;
    ShowAndInspect(QStringLiteral("Fehler."), [&](QDialog& box) {
        flags = box.windowFlags();
        // Under X with a window manager, what the box asks of it and what it offers; xprop and xdotool are
        // in the real-display tests' tools.
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            return;
        }
        const auto run = [](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.start(program, arguments);
            process.waitForFinished();
            return QString::fromLocal8Bit(process.readAllStandardOutput());
        };
        const QString id = QString::number(box.winId());
        const QStringList properties = {QStringLiteral("-id"), id, QStringLiteral("_MOTIF_WM_HINTS"),
                                        QStringLiteral("_NET_WM_ALLOWED_ACTIONS")};
        QTRY_VERIFY_WITH_TIMEOUT((hints = run(QStringLiteral("xprop"), properties))
                                     .contains(QStringLiteral("_NET_WM_ACTION_CLOSE")),
                                 5000);
        // Minimized as a user would from the window manager, once it has the box, the box comes back at once.
        QVERIFY(QTest::qWaitForWindowActive(&box));
        bool minimized = false;
        QObject::connect(box.windowHandle(), &QWindow::windowStateChanged, &box, [&](Qt::WindowState state) {
            minimized = minimized || state == Qt::WindowMinimized;
        });
        run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), id});
        QTRY_VERIFY_WITH_TIMEOUT(minimized, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!box.windowState().testFlag(Qt::WindowMinimized) && box.isActiveWindow(),
                                 5000);
        cameBack = true;
    });
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    if (hints.isEmpty()) {
        QSKIP("No window manager under X to ask");
    }
    // Motif functions: move, resize and close only; the window manager offers no maximize.
    QVERIFY2(hints.contains(QStringLiteral("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x26,")),
             qPrintable(hints));
    QVERIFY2(!hints.contains(QStringLiteral("MAXIMIZE")), qPrintable(hints));
    QVERIFY(cameBack);
}

void ErrorBoxTest::quotesUpToTheLastApostropheBeforeABlank_data()
{
    // The quote is what the box isolates and looks into for unseen characters: here a no-break space
    // inside it is named, one outside it is not.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("the engine's sentence")
        << Rejected(QStringLiteral("1\u00a02")) << QStringLiteral("1\u00a02");
    QTest::newRow("the engine's sentence, apostrophes and blanks inside")
        << Rejected(QStringLiteral("a' b'\u00a0' c")) << QStringLiteral("a' b'\u00a0' c");
    QTest::newRow("the last apostrophe before a blank ends it")
        << QStringLiteral("'1\u00a02' und '3' x\u00a0y") << QStringLiteral("1\u00a02' und '3");
    QTest::newRow("an apostrophe at the very end ends none") << QStringLiteral("'1\u00a02'") << QString();
    QTest::newRow("no apostrophe first: no quote") << QStringLiteral("1\u00a0' 2") << QString();
    QTest::newRow("empty quote") << QStringLiteral("'' ist\u00a0kein Wert.") << QString();
}

void ErrorBoxTest::quotesUpToTheLastApostropheBeforeABlank()
{
    QFETCH(QString, message);
    QFETCH(QString, quoted);
    QString shown;
    QString note;
    ShowAndInspect(message, [&](QDialog& box) {
        shown = View(box)->toPlainText();
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("invisible"))) {
            note = label->text();
        }
    });
    if (quoted.isEmpty()) {
        QVERIFY2(!shown.contains(QChar(u'\u2066')) && !shown.contains(QChar(u'\u2069')), qPrintable(shown));
        QCOMPARE(note, QString());
        return;
    }
    // Isolated: an isolate opens before the quote and closes after it.
    QCOMPARE(shown.section(QChar(u'\u2066'), 1).section(QChar(u'\u2069'), 0, 0),
             QString(quoted).replace(QChar(u'\u00a0'), QLatin1Char(' ')));
    QVERIFY2(note.contains(QStringLiteral("U+00A0 (geschütztes Leerzeichen)")), qPrintable(note));
    QVERIFY2(!note.contains(QStringLiteral("2 × ")), qPrintable(note));
}

void ErrorBoxTest::showsTextLiterallyAndCompletely_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("markup stays markup") << QStringLiteral("'<b>fett</b> <i>x</i><br>' ist kein Wert.");
    QTest::newRow("entities and ampersands stay") << QStringLiteral("Tom & Jerry &amp; &lt;p&gt; &Kopieren");
    QTest::newRow("line breaks and blank lines stay")
        << QStringLiteral("erste Zeile\nzweite Zeile\n\nvierte Zeile");
    QTest::newRow("leading and trailing blanks stay") << QStringLiteral("   eingerückt   ");
    QTest::newRow("umlauts stay") << QStringLiteral("'äöüß' ist kein gültiger Integerwert.");
    QTest::newRow("a long text copies whole") << QString(20000, QLatin1Char('9')) + QStringLiteral(" Ende");
    QTest::newRow("no-break spaces stay") << Rejected(QStringLiteral("1\u00a02\u20073\u202f4"));
    QTest::newRow("direction controls stay") << Rejected(QStringLiteral("\u202e16\u2067x\u2069\u2069\u200f"));
    QTest::newRow("every kind of line break stays")
        << QStringLiteral("a\r\nb\rc\u2028d\u2029e\u0085f\vg\fh\n\n");
    QTest::newRow("line breaks inside the quote stay") << Rejected(QStringLiteral("1\r\n\u202e2\n"));
    QTest::newRow("NUL, frame marks and surrogates stay")
        << Rejected(QStringLiteral("1\u00002\U0001F600\U000E0031\ufdd0\ufdd1"));
    QTest::newRow("CR LF at the cut of a long text stays")
        << QString(399, QLatin1Char('1')) + QStringLiteral("\r\n") + QString(20000, QLatin1Char('2'));
}

void ErrorBoxTest::showsTextLiterallyAndCompletely()
{
    QFETCH(QString, message);
    QString copied;
    QString held;
    ShowAndInspect(message, [&](QDialog& box) {
        copied = CopyAll(*View(box));
        held = View(box)->Message();
    });
    QVERIFY(copied == message);
    QVERIFY(held == message);
}

void ErrorBoxTest::showsWholeUpToTheLimitThenTheShortForm_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const QString limit(MessageText::kShownWholeUpTo, QLatin1Char('9'));
    const QString past = limit + QLatin1Char('8');
    QTest::newRow("at the limit: whole") << limit << limit;
    QTest::newRow("one past it: start, count, end") << past << SpokenMessage(past);
    const QString lines = QStringLiteral("7\n").repeated(6000);
    QTest::newRow("short lines: start, count, end")
        << lines << QString(SpokenMessage(lines)).replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    QTest::newRow("NUL shown as its symbol") << QStringLiteral("7\u00008") << QStringLiteral("7\u24008");
}

void ErrorBoxTest::showsWholeUpToTheLimitThenTheShortForm()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QString text;
    ShowAndInspect(message, [&](QDialog& box) {
        QTextCursor all(View(box)->document());
        all.select(QTextCursor::Document);
        text = all.selectedText();
    });
    QCOMPARE(text, shown);
}

void ErrorBoxTest::everyLineBreakStartsALine()
{
    // Unicode's mandatory breaks, CR LF one of them; a field cuts a pasted text at all but VT and FF.
    const QString message = QStringLiteral("a\r\nb\rc\vd\fe\u0085f\u2028g\u2029h");
    QStringList lines;
    ShowAndInspect(message, [&](QDialog& box) {
        for (QTextBlock block = View(box)->document()->firstBlock(); block.isValid(); block = block.next()) {
            lines.append(block.text());
        }
    });
    QCOMPARE(lines, QString(QStringLiteral("abcdefgh")).split(QString(), Qt::SkipEmptyParts));
}

void ErrorBoxTest::shortMessageIsCompactWithoutScrollBars()
{
    QRect box;
    bool scrollBar = true;
    bool textFits = false;
    ShowAndInspect(QStringLiteral("'abc' ist kein gültiger Integerwert."), [&](QDialog& dialog) {
        box = dialog.geometry();
        MessageText* view = View(dialog);
        scrollBar = view->verticalScrollBar()->isVisible() || view->horizontalScrollBar()->isVisible();
        textFits = TextFits(*view);
    });
    QVERIFY(!scrollBar);
    QVERIFY(textFits);
    QVERIFY2(box.height() < 200 && box.width() < 600,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
}

void ErrorBoxTest::wrapsAtLineBreakOpportunities_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QChar>("lineEnd");
    QTest::newRow("after blanks") << QStringLiteral("Wort ") << QChar(u' ');
    QTest::newRow("never at no-break spaces") << QStringLiteral("10\u00a0kg ") << QChar(u' ');
    QTest::newRow("never at figure spaces") << QStringLiteral("1\u2007000 Euro ") << QChar(u' ');
    QTest::newRow("at zero-width spaces") << QStringLiteral("Wort\u200b") << QChar(u'\u200b');
}

void ErrorBoxTest::wrapsAtLineBreakOpportunities()
{
    QFETCH(QString, word);
    QFETCH(QChar, lineEnd);
    QString message;
    for (int i = 0; i < 100; ++i) {
        message += QString::number(i) + word;
    }
    QStringList lines;
    ShowAndInspect(message, [&](QDialog& box) { lines = Lines(*View(box)); });
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(QString()), message);
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
        QVERIFY2(line.endsWith(lineEnd), qPrintable(line));
    }
}

void ErrorBoxTest::longTextFitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("10,000 digits, whole")
        << QString(MessageText::kShownWholeUpTo - 33, QLatin1Char('7')) << true;
    QTest::newRow("digits") << QString(1000000, QLatin1Char('7')) << false;
    QString runs;
    for (int i = 0; i < 1000; ++i) {
        runs += QString(900, QLatin1Char('1')) + QChar(i % 2 == 0 ? u'\u00a0' : u'\u202f');
    }
    QTest::newRow("digit runs between no-break spaces") << runs << false;
    QTest::newRow("zero-width spaces") << QString(1000000, QChar(u'\u200b')) << false;
    QTest::newRow("one digit under combining accents")
        << QLatin1Char('1') + QString(1000000, QChar(u'\u0301')) << false;
    QTest::newRow("short lines") << QStringLiteral("7\n").repeated(500000) << true;
}

void ErrorBoxTest::longTextFitsTheScreen()
{
    QFETCH(QString, text);
    QFETCH(bool, scrolls);
    const QString message = Rejected(text);
    QRect frame;
    QRect available;
    bool scrollBar = false;
    QString overflowing;
    QString copied;
    ShowAndInspect(message, [&](QDialog& box) {
        frame = box.frameGeometry();
        available = box.screen()->availableGeometry();
        MessageText* view = View(box);
        scrollBar = view->verticalScrollBar()->isVisible() && view->verticalScrollBar()->maximum() > 0;
        for (QTextBlock block = view->document()->firstBlock(); block.isValid(); block = block.next()) {
            for (int i = 0; i < block.layout()->lineCount() && overflowing.isEmpty(); ++i) {
                if (block.layout()->lineAt(i).naturalTextWidth() > view->viewport()->width()) {
                    overflowing = QStringLiteral("line %1 of paragraph %2").arg(i).arg(block.blockNumber());
                }
            }
        }
        copied = CopyAll(*view);
    });
    if (!WindowsGetFocus() && scrolls) {
        QEXPECT_FAIL(
            "",
            "With no window active a box as tall as the screen leaves out the title bar that Qt draws "
            "itself on Wayland",
            Continue);
    }
    QVERIFY2(available.contains(frame),
             qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    QCOMPARE(scrollBar, scrolls);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing));
    QVERIFY(copied == message);
}

void ErrorBoxTest::textIsSelectableAndCopyable()
{
    const QString message = QStringLiteral("Zeile <b>eins</b>\nZeile zwei");
    QString mouseSelection;
    QString keyboardSelection;
    QString copied;
    ShowAndInspect(message, [&](QDialog& box) {
        MessageText* view = View(box);
        const int firstLine = view->cursorRect(QTextCursor(view->document())).center().y();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(0, firstLine));
        QTest::mouseMove(view->viewport(), QPoint(view->viewport()->width() - 1, firstLine));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                            QPoint(view->viewport()->width() - 1, firstLine));
        mouseSelection = Selected(*view);
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        keyboardSelection = Selected(*view);
        copied = CopySelection(*view);
    });
    QCOMPARE(mouseSelection, QStringLiteral("Zeile <b>eins</b>"));
    QCOMPARE(keyboardSelection, message);
    QCOMPARE(copied, message);
}

void ErrorBoxTest::shiftArrowsCopyExactlyThePartSelected_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("a plain sentence") << QStringLiteral("Fehler beim Lesen.");
    QTest::newRow("quoted override") << Rejected(QStringLiteral("\u202e16"));
    QTest::newRow("quoted isolates, one left open, one unmatched")
        << Rejected(QStringLiteral("\u2069a\u2067b"));
    QTest::newRow("quote over two lines") << Rejected(QStringLiteral("1\r\n\u05d02"));
    QTest::newRow("NUL and no-break space") << Rejected(QStringLiteral("7\u00008\u00a09"));
    QTest::newRow("surrogate pair") << Rejected(QStringLiteral("1\U0001F6002"));
    QTest::newRow("short form") << Rejected(QString(20000, QLatin1Char('5')));
}

void ErrorBoxTest::shiftArrowsCopyExactlyThePartSelected()
{
    QFETCH(QString, message);
    QString wrong;
    QString whole;
    QString fromEnd;
    ShowAndInspect(message, [&](QDialog& box) {
        MessageText* view = View(box);
        view->setFocus(Qt::TabFocusReason);
        // From the start, one more character at a time, each copy the start of the message.
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        for (int step = 0; step <= ShownLength(*view) && wrong.isEmpty(); ++step) {
            QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
            whole = CopySelection(*view);
            if (!message.startsWith(whole) || whole.isEmpty()) {
                wrong = QStringLiteral("step %1 copied '%2'").arg(step).arg(whole);
            }
        }
        // From the end back, each copy the end of the message.
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        for (int step = 0; step <= ShownLength(*view) && wrong.isEmpty(); ++step) {
            QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
            fromEnd = CopySelection(*view);
            if (!message.endsWith(fromEnd) || fromEnd.isEmpty()) {
                wrong = QStringLiteral("step %1 back copied '%2'").arg(step).arg(fromEnd);
            }
        }
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(whole == message);
    QVERIFY(fromEnd == message);
}

void ErrorBoxTest::contextMenuOffersGermanCopyAndSelectAll()
{
    const QString message = Rejected(QStringLiteral("1\u00a02\u202e3"));
    QStringList actions;
    QString copied;
    QGuiApplication::clipboard()->clear();
    ShowAndInspect(message, [&](QDialog& box) {
        MessageText* view = View(box);
        // Opens the menu and triggers the action named, if it is enabled.
        const auto choose = [&](const QString& name) {
            const QPoint at = view->viewport()->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            actions.clear();
            for (QAction* action : menu->actions()) {
                const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
                if (!action->isSeparator()) {
                    actions.append(text);
                }
                if (text == name && action->isEnabled()) {
                    action->trigger();
                }
            }
            menu->close();
        };
        choose(QStringLiteral("Alles auswählen"));
        choose(QStringLiteral("&Kopieren"));
        copied = WindowsGetFocus() ? QGuiApplication::clipboard()->text() : Selected(*view);
    });
    QVERIFY2(actions.contains(QStringLiteral("&Kopieren")), qPrintable(actions.join(QLatin1Char('|'))));
    QVERIFY2(actions.contains(QStringLiteral("Alles auswählen")), qPrintable(actions.join(QLatin1Char('|'))));
    QCOMPARE(copied, message);
}

void ErrorBoxTest::keysDismiss_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("inText");
    QTest::newRow("Enter on OK") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter on OK") << int(Qt::Key_Enter) << false;
    QTest::newRow("Space on OK") << int(Qt::Key_Space) << false;
    QTest::newRow("Escape on OK") << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter in the text") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape in the text") << int(Qt::Key_Escape) << true;
}

void ErrorBoxTest::keysDismiss()
{
    QFETCH(int, key);
    QFETCH(bool, inText);
    QString focused;
    const bool stillOpen = ShowAndInspect(QStringLiteral("Fehler."), [&](QDialog& box) {
        QWidget* target = box.focusWidget();
        if (inText) {
            target = View(box);
            target->setFocus(Qt::TabFocusReason);
        }
        focused = QString::fromLatin1(target->metaObject()->className());
        QTest::keyClick(target, Qt::Key(key));
    });
    QVERIFY2(!stillOpen, qPrintable(focused));
    QCOMPARE(focused, inText ? QStringLiteral("zelvano::MessageText") : QStringLiteral("QPushButton"));
}

void ErrorBoxTest::restoresActiveWindowAndFocusAndSitsOverIt()
{
    ZELVANO_SKIP_WITHOUT_FOCUS();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("erstes"), &window);
    auto* second = new QLineEdit(QStringLiteral("12345"), &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.setGeometry(40, 60, 400, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    second->setFocus(Qt::MouseFocusReason);
    second->setCursorPosition(2);
    QTRY_COMPARE(QApplication::focusWidget(), second);

    QWidget* parent = nullptr;
    QRect frame;
    ShowAndInspect(QStringLiteral("Fehler."), [&](QDialog& box) {
        parent = box.parentWidget();
        frame = box.frameGeometry();
    });

    QCOMPARE(parent, &window);
    QVERIFY(window.screen()->availableGeometry().contains(frame));
    // Centred over the window, not over the screen; loosely, as Qt allows for a window frame it cannot know.
    const QRect middle = window.frameGeometry().adjusted(100, 75, -100, -75);
    QVERIFY2(middle.contains(frame.center()),
             qPrintable(QStringLiteral("%1, %2").arg(frame.center().x()).arg(frame.center().y())));
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(second->cursorPosition(), 2);
    QVERIFY(!second->hasSelectedText());
}

void ErrorBoxTest::sentenceStaysLeftToRightAroundTheQuotedText_data()
{
    // The program's own text starts at sentence; before it come only the opening apostrophe and the quote.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("sentence");
    const auto quoting = [](const char* name, const QString& text) {
        QTest::newRow(name) << Rejected(text) << int(text.size() + 1);
    };
    quoting("right-to-left override", QStringLiteral("\u202e16"));
    quoting("Hebrew letter first", QStringLiteral("\u05d0 16"));
    quoting("Arabic letters and digits", QStringLiteral("\u0627\u0644 16"));
    quoting("right-to-left embedding left open", QStringLiteral("\u202b16"));
    quoting("right-to-left isolate left open", QStringLiteral("\u206716"));
    quoting("stray end of isolate, then an override", QStringLiteral("\u2069\u202e16"));
    quoting("right-to-left mark", QStringLiteral("\u200f16"));
    QTest::newRow("message without a quote, Hebrew first")
        << QStringLiteral("\u05d0\u05d1 ist ein Fehler.") << 2;
}

void ErrorBoxTest::sentenceStaysLeftToRightAroundTheQuotedText()
{
    QFETCH(QString, message);
    QFETCH(int, sentence);
    QList<QRect> rects;
    QString copied;
    ShowAndInspect(message, [&](QDialog& box) {
        MessageText* view = View(box);
        for (const int position : ShownPositions(*view)) {
            rects.append(position < 0 ? QRect() : CharacterRect(*view, position));
        }
        copied = CopyAll(*view);
    });
    QCOMPARE(copied, message);
    QCOMPARE(rects.size(), message.size());
    const auto where = [&](qsizetype i) {
        return QStringLiteral("%1 at x %2 .. %3")
            .arg(message.mid(i, 1))
            .arg(rects[i].left())
            .arg(rects[i].right());
    };
    // Everything on one line; the sentence runs left to right, right of everything before it.
    for (qsizetype i = 0; i < message.size(); ++i) {
        QVERIFY2(rects[i].top() == rects[0].top(), qPrintable(where(i)));
        if (i < sentence) {
            QVERIFY2(rects[i].right() <= rects[sentence].left(), qPrintable(where(i)));
        } else if (i > sentence) {
            QVERIFY2(rects[i].left() >= rects[i - 1].right(), qPrintable(where(i)));
        }
    }
    // The opening apostrophe comes first.
    if (message.startsWith(QLatin1Char('\''))) {
        for (qsizetype i = 1; i < message.size(); ++i) {
            QVERIFY2(rects[0].right() <= rects[i].left() || rects[i].width() == 0, qPrintable(where(i)));
        }
    }
}

void ErrorBoxTest::quoteKeepsItsDirectionOnEveryLine()
{
    // The quote begins left to right; its second line begins with a Hebrew letter.
    const QString message = Rejected(QStringLiteral("a\n\u05d0 16 Ende"));
    const qsizetype hebrew = message.indexOf(QChar(u'\u05d0'));
    QRect letter;
    QRect digit;
    QRect word;
    QRect opening;
    ShowAndInspect(message, [&](QDialog& box) {
        const MessageText* view = View(box);
        const QList<int> positions = ShownPositions(*view);
        letter = CharacterRect(*view, positions[hebrew]);
        digit = CharacterRect(*view, positions[hebrew + 2]);
        word = CharacterRect(*view, positions[hebrew + 5]);
        opening = CharacterRect(*view, positions[0]);
    });
    QVERIFY(letter.top() > opening.top());
    QCOMPARE(word.top(), letter.top());
    // Left to right as in the quote's first line: the right-to-left run, then the word after it.
    QVERIFY2(
        letter.right() <= word.left() && digit.right() <= word.left(),
        qPrintable(
            QStringLiteral("letter %1, digit %2, word %3").arg(letter.x()).arg(digit.x()).arg(word.x())));
}

void ErrorBoxTest::invisibleCharactersAreNamedUnderTheMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("named");
    QTest::newRow("soft hyphen") << Rejected(QStringLiteral("1\u00ad6"))
                                 << QStringLiteral("U+00AD (weicher Trennstrich)");
    QTest::newRow("left-to-right mark")
        << Rejected(QStringLiteral("\u200e16")) << QStringLiteral("U+200E (Links-nach-rechts-Marke)");
    QTest::newRow("only zero-width spaces") << Rejected(QStringLiteral("\u200b\u200b\u200b"))
                                            << QStringLiteral("3 × U+200B (Leerzeichen ohne Breite)");
    QTest::newRow("em space, named by its class")
        << Rejected(QStringLiteral("1\u20036")) << QStringLiteral("U+2003 (Leerzeichen)");
    QTest::newRow("escape, named by its class")
        << Rejected(QStringLiteral("1\u001b6")) << QStringLiteral("U+001B (Steuerzeichen)");
    QTest::newRow("no-break space before 16")
        << Rejected(QStringLiteral("\u00a016")) << QStringLiteral("U+00A0 (geschütztes Leerzeichen)");
    QTest::newRow("override and narrow no-break space")
        << Rejected(QStringLiteral("\u202e1\u202f6"))
        << QStringLiteral(
               "U+202E (Rechts-nach-links-Überschreibung), U+202F (schmales geschütztes Leerzeichen)");
    QTest::newRow("look-alike digits and minus")
        << Rejected(QStringLiteral("\u2212\uff11\U0001D7DF"))
        << QStringLiteral("U+2212 (Minuszeichen), U+FF11 (Vollbreitenform "
                          "von 1), U+1D7DF (mathematische Ziffer 7)");
    QTest::newRow("tab and tag character") << Rejected(QStringLiteral("1\t\U000E0031"))
                                           << QStringLiteral("U+0009 (Tabulator), U+E0031 (Formatzeichen)");
    QTest::newRow("more kinds than are named")
        << Rejected(QStringLiteral("\u200b\u200c\u200d\u200e\u200f\u202a\u202b\u202c\u202d\u2060"))
        << QStringLiteral(
               "U+200B (Leerzeichen ohne Breite), U+200C (Bindungsverhinderer), U+200D (Verbinder ohne "
               "Breite), U+200E (Links-nach-rechts-Marke), U+200F (Rechts-nach-links-Marke), U+202A "
               "(Links-nach-rechts-Einbettung), U+202B (Rechts-nach-links-Einbettung), U+202C (Ende der "
               "Einbettung) und 2 weitere");
    QTest::newRow("visible text: no note") << Rejected(QStringLiteral("16 abc \u00e4\u05d0")) << QString();
    QTest::newRow("no quote: no note") << QStringLiteral("Fehler\u00a0beim\u200bLesen.") << QString();
}

void ErrorBoxTest::invisibleCharactersAreNamedUnderTheMessage()
{
    QFETCH(QString, message);
    QFETCH(QString, named);
    QString note;
    bool noteUnderMessage = false;
    bool noteInBox = false;
    QString copied;
    ShowAndInspect(message, [&](QDialog& box) {
        const MessageText* view = View(box);
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("invisible"))) {
            note = label->text();
            noteUnderMessage = label->geometry().top() >= view->geometry().bottom() &&
                               label->geometry().left() == view->geometry().left();
            noteInBox = box.rect().contains(label->geometry()) && label->isVisible();
        }
        copied = CopyAll(*View(box));
    });
    QCOMPARE(copied, message);
    if (named.isEmpty()) {
        QCOMPARE(note, QString());
        return;
    }
    QCOMPARE(note, QStringLiteral("Der zitierte Text enthält unsichtbare oder verwechselbare Zeichen: ") +
                       named + QLatin1Char('.'));
    QVERIFY(noteUnderMessage);
    QVERIFY(noteInBox);
}

void ErrorBoxTest::screenReaderReadsTheTextLineByLine()
{
    QString message;
    for (int i = 0; i < 60; ++i) {
        message += QStringLiteral("Wort%1 ").arg(i);
    }
    message += QStringLiteral("\u00a0\u202e16");
    QString role;
    bool readOnly = false;
    QString text;
    QStringList spokenLines;
    QStringList shownLines;
    ShowAndInspect(message, [&](QDialog& box) {
        MessageText* view = View(box);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        QAccessibleTextInterface* textInterface =
            accessible != nullptr ? accessible->textInterface() : nullptr;
        if (textInterface == nullptr) {
            return;
        }
        role = accessible->role() == QAccessible::EditableText ? QStringLiteral("text")
                                                               : QStringLiteral("other");
        readOnly = accessible->state().readOnly;
        text = textInterface->text(0, textInterface->characterCount());
        // Qt's lines leave out the blanks they end with.
        for (int at = 0; at < textInterface->characterCount(); ++at) {
            int start = 0;
            int end = 0;
            const QString line = textInterface->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
            if (start == at) {
                spokenLines.append(line);
            }
        }
        for (const QString& line : Lines(*view)) {
            shownLines.append(line.trimmed());
        }
    });
    QCOMPARE(role, QStringLiteral("text"));
    QVERIFY(readOnly);
    QCOMPARE(text, message);
    QVERIFY(spokenLines.size() > 1);
    QCOMPARE(spokenLines, shownLines);
}

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::ErrorBoxTest)
#include "ErrorBoxTest.moc"

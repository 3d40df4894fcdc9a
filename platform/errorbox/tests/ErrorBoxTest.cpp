/*
 * Drives the real message box through its event loop and checks its look, wrapping, text
 * direction, keys, clipboard and accessibility. Each test gives ShowAndInspect a message and a
 * lambda that runs while the box is open, reads widgets or sends input, and stores results in the
 * test's locals. The assertions follow once the box is gone, so a failed one cannot leave a modal
 * box behind. View, Lines, TextFits and CopyAll turn the box into values that can be compared.
 * Nothing from the box may be used after the lambda, apart from copies.
 */
#include "platform/errorbox/ErrorBox.h"

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/errorbox/MessageView.h"
#include "tests/support/TestMain.h"

namespace zelvano {
namespace {

// Shows the box and hands it to inspect while it is open; closes it afterwards unless inspect did.
// Returns whether the box was still open after inspect.
bool ShowAndInspect(const QString& message, const std::function<void(QDialog& box)>& inspect)
{
    bool stillOpen = false;
    // Must be queued before Show, which holds up the caller while the box is open; the timer then
    // fires inside the box's event loop.
    QTimer::singleShot(0, [&] {
        // The guarded pointer becomes null if inspect leads to the box being deleted, so the check
        // after inspect does not touch a dead object.
        QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        inspect(*box);
        // A box that a key has dismissed may still exist but be hidden, so existence alone does
        // not mean that it is open.
        if (box != nullptr && box->isVisible()) {
            stillOpen = true;
            box->reject();
        }
    });
    ErrorBox::Show(QStringLiteral("Zelvano"), message);
    return stillOpen;
}

MessageView* View(QDialog& box)
{
    return box.findChild<MessageView*>();
}

// The text of every line of the view as it is on screen, in order, with their line breaks.
QStringList Lines(const MessageView& view)
{
    QStringList lines;
    // LineAround gives a half-open range, so the end of one line is the start of the next. The
    // loop needs every range to end after at, otherwise it would not finish.
    for (qsizetype at = 0; at < view.Message().size();) {
        const auto [start, end] = view.LineAround(at);
        lines.append(view.Message().mid(start, end - start));
        at = end;
    }
    return lines;
}

// Whether the whole text shows in the view without scrolling either way.
bool TextFits(const MessageView& view)
{
    const QSize text = view.TextSize(view.viewport()->height());
    // A maximum of 0 means there is nothing to scroll, which a hidden scroll bar alone would not
    // prove.
    return view.viewport()->width() >= text.width() && view.viewport()->height() >= text.height() &&
           view.horizontalScrollBar()->maximum() == 0 && view.verticalScrollBar()->maximum() == 0;
}

// What the view puts on the clipboard when the user selects all of it and copies it with the keyboard.
QString CopyAll(MessageView& view)
{
    // Without a seat there are no keys and no clipboard: what the copy would take.
    if (!WindowsGetFocus()) {
        view.SelectAll();
        return view.SelectedText();
    }
    // Emptied first, so that text left by an earlier copy cannot pass for the result of this one.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// The engine's sentence for a text that is no integer.
QString Rejected(const QString& text)
{
    // One apostrophe goes before the text, so text starts at index 1 of the message and its
    // closing apostrophe stands at text.size() + 1. Other tests count on these positions.
    return QLatin1Char('\'') + text + QStringLiteral("' ist kein gültiger Integerwert.");
}

} // namespace

// Qt Test runs the private slots in the order declared, initTestCase before the others. A slot
// ending in _data fills the rows for the slot of the same name, which then runs once for each row
// with a box of its own.
class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsCaptionIconAndOneOkButton();
    void showsTextLiterallyAndCompletely_data();
    void showsTextLiterallyAndCompletely();
    void shortMessageIsCompactWithoutScrollBars();
    void wrapsAtLineBreakOpportunities_data();
    void wrapsAtLineBreakOpportunities();
    void hugeTextWrapsScrollsAndFitsTheScreen_data();
    void hugeTextWrapsScrollsAndFitsTheScreen();
    void textIsSelectableAndCopyable();
    void contextMenuOffersGermanCopyAndSelectAll();
    void keysDismiss_data();
    void keysDismiss();
    void restoresActiveWindowAndFocusAndSitsOverIt();
    void sentenceStaysLeftToRightAroundTheQuotedText_data();
    void sentenceStaysLeftToRightAroundTheQuotedText();
    void quoteKeepsItsDirectionOnEveryLine();
    void invisibleCharactersAreNamedUnderTheMessage_data();
    void invisibleCharactersAreNamedUnderTheMessage();
    void screenReaderReadsTheMessageLineByLine();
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
    // Fetched at the style's own message box size, because the icon is later compared as an image
    // and another size would not be equal.
    const QImage critical =
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(iconSize).toImage();

    ShowAndInspect(QStringLiteral("Fehler."), [&](QDialog& box) {
        caption = box.windowTitle();
        modality = box.windowModality();
        // Collects every button at any depth, so that a second button anywhere in the box breaks
        // the comparison with the list holding just OK.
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
    // Two null images compare equal, so a style without this icon would otherwise let a box
    // without an icon pass.
    QVERIFY(!critical.isNull());
    QCOMPARE(icon, critical);
}

void ErrorBoxTest::showsTextLiterallyAndCompletely_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("markup stays markup") << QStringLiteral("'<b>fett</b> <i>x</i><br>' ist kein Wert.");
    // Covers two ways to lose an ampersand: decoding &amp; as an entity, and taking &Kopieren as a
    // mnemonic, which would swallow the sign.
    QTest::newRow("entities and ampersands stay") << QStringLiteral("Tom & Jerry &amp; &lt;p&gt; &Kopieren");
    QTest::newRow("line breaks and blank lines stay")
        << QStringLiteral("erste Zeile\nzweite Zeile\n\nvierte Zeile");
    QTest::newRow("leading and trailing blanks stay") << QStringLiteral("   eingerückt   ");
    QTest::newRow("umlauts stay") << QStringLiteral("'äöüß' ist kein gültiger Integerwert.");
    QTest::newRow("long text is not shortened") << QString(20000, QLatin1Char('9')) + QStringLiteral(" Ende");
    QTest::newRow("no-break spaces stay") << Rejected(QStringLiteral("1\u00a02\u20073\u202f4"));
    // Holds an override that is never closed, an isolate with one closing mark too many and a
    // right-to-left mark; all must come back from the copy although none of them shows a glyph.
    QTest::newRow("direction controls stay") << Rejected(QStringLiteral("\u202e16\u2067x\u2069\u2069\u200f"));
    // Mixes CR LF, a lone CR, the line and paragraph separators, NEL, vertical tab, form feed and
    // LF. Turning any of them into a plain line feed would change the copied text.
    QTest::newRow("every kind of line break stays")
        << QStringLiteral("a\r\nb\rc\u2028d\u2029e\u0085f\vg\fh\n\n");
    // The escape takes exactly four digits, so the quote is 1, NUL, 2 and two characters stored as
    // surrogate pairs, seven UTF-16 units in all. QStringLiteral takes its length from the array,
    // so the NUL does not end it.
    QTest::newRow("NUL and surrogates stay") << Rejected(QStringLiteral("1\u00002\U0001F600\U000E0031"));
}

void ErrorBoxTest::showsTextLiterallyAndCompletely()
{
    QFETCH(QString, message);
    QString copied;
    QString held;
    ShowAndInspect(message, [&](QDialog& box) {
        // The copy and the stored message are checked apart: the first shows what the user can
        // take out of the box, the second what the view was given and still holds.
        copied = CopyAll(*View(box));
        held = View(box)->Message();
    });
    QCOMPARE(copied, message);
    QCOMPARE(held, message);
}

void ErrorBoxTest::shortMessageIsCompactWithoutScrollBars()
{
    QRect box;
    // Both flags start at the failing value, so the test cannot pass if the lambda never runs.
    bool scrollBar = true;
    bool textFits = false;
    ShowAndInspect(QStringLiteral("'abc' ist kein gültiger Integerwert."), [&](QDialog& dialog) {
        box = dialog.geometry();
        const MessageView* view = View(dialog);
        scrollBar = view->verticalScrollBar()->isVisible() || view->horizontalScrollBar()->isVisible();
        textFits = TextFits(*view);
    });
    QVERIFY(!scrollBar);
    QVERIFY(textFits);
    // Loose limits in pixels that leave room for different fonts and styles, yet fail if a
    // one-line message opens a box of the size a long text needs.
    QVERIFY2(box.height() < 200 && box.width() < 600,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
}

void ErrorBoxTest::wrapsAtLineBreakOpportunities_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QChar>("lineEnd");
    QTest::newRow("after blanks") << QStringLiteral("Wort ") << QChar(u' ');
    // The row has two kinds of space. A break at the no-break space would leave a line ending in
    // U+00A0, not in the plain blank expected here.
    QTest::newRow("never at no-break spaces") << QStringLiteral("10\u00a0kg ") << QChar(u' ');
    QTest::newRow("never at figure spaces") << QStringLiteral("1\u2007000 Euro ") << QChar(u' ');
    QTest::newRow("at zero-width spaces") << QStringLiteral("Wort\u200b") << QChar(u'\u200b');
}

void ErrorBoxTest::wrapsAtLineBreakOpportunities()
{
    QFETCH(QString, word);
    QFETCH(QChar, lineEnd);
    QString message;
    // The running number makes every piece different, as in "0Wort 1Wort 2Wort ", so that a piece
    // lost, repeated or moved by the wrapping shows in the joined lines.
    for (int i = 0; i < 100; ++i) {
        message += QString::number(i) + word;
    }
    QStringList lines;
    ShowAndInspect(message, [&](QDialog& box) { lines = Lines(*View(box)); });
    QVERIFY(lines.size() > 1);
    // The blank at which a line wraps must stay at that line's end; dropping it would make the
    // joined lines shorter than the message.
    QCOMPARE(lines.join(QString()), message);
    // The last line is left out because it ends with the message and not at a wrap.
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
        QVERIFY2(line.endsWith(lineEnd), qPrintable(line));
    }
}

void ErrorBoxTest::hugeTextWrapsScrollsAndFitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("digits") << QString(1000000, QLatin1Char('7'));
    QString runs;
    // Gives 1,000 runs of 900 digits, each closed by one of two no-break spaces in turn, 901,000
    // characters in all. No ordinary break opportunity lies between them, so lines have to be
    // broken inside the runs.
    for (int i = 0; i < 1000; ++i) {
        runs += QString(900, QLatin1Char('1')) + QChar(i % 2 == 0 ? u'\u00a0' : u'\u202f');
    }
    QTest::newRow("digit runs between no-break spaces") << runs;
    QTest::newRow("zero-width spaces") << QString(1000000, QChar(u'\u200b'));
    // One base character carries a million combining marks, so a layout that never parts a base
    // from its marks would have to take them all as one unit.
    QTest::newRow("one digit under combining accents")
        << QLatin1Char('1') + QString(1000000, QChar(u'\u0301'));
    // Makes many lines instead of long ones: the 500,000 line feeds alone split the message into
    // 500,001 lines.
    QTest::newRow("short lines") << QStringLiteral("7\n").repeated(500000);
}

void ErrorBoxTest::hugeTextWrapsScrollsAndFitsTheScreen()
{
    QFETCH(QString, text);
    const QString message = Rejected(text);
    QRect frame;
    QRect available;
    bool scrollBar = false;
    qsizetype lineCount = 0;
    QString overflowing;
    QString copied;
    ShowAndInspect(message, [&](QDialog& box) {
        frame = box.frameGeometry();
        available = box.screen()->availableGeometry();
        MessageView* view = View(box);
        // A visible bar with an empty range would scroll nothing, so both are required.
        scrollBar = view->verticalScrollBar()->isVisible() && view->verticalScrollBar()->maximum() > 0;
        lineCount = view->LineCount();
        // Every line in view, at the top and at the bottom, ends inside the view.
        for (const int end : {QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum}) {
            view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderAction(end));
            // Starts at the position in the view's top left corner and goes on line by line until
            // a character has no rectangle. Only the lines at the two ends of the scroll range are
            // measured, which keeps a million characters affordable.
            for (qsizetype at = view->PositionAt(QPoint()); !view->CharacterRect(at).isNull();) {
                const auto [start, next] = view->LineAround(at);
                // next is exclusive, so the last character stands at next - 1. The maximum keeps
                // the position from falling before the line's start.
                const QRect last = view->CharacterRect(std::max(start, next - 1));
                // QRect::right() is the last column inside the rectangle. In a viewport 300 wide
                // the columns run from 0 to 299, so a right edge of 300 already sticks out. Only
                // the first such line is kept for the failure text.
                if (last.right() >= view->viewport()->width() && overflowing.isEmpty()) {
                    overflowing = QStringLiteral("line at %1 ends at x %2").arg(start).arg(last.right());
                }
                // The end of the message has no next line, so the walk stops before asking for a
                // position past the text.
                if (next >= message.size()) {
                    break;
                }
                at = next;
            }
        }
        copied = CopyAll(*view);
    });
    if (!WindowsGetFocus()) {
        // Applies to the next check only, so it has to stay directly before the comparison of the
        // frame with the screen. Continue lets the remaining checks run.
        QEXPECT_FAIL("",
                     "With no window active the box leaves out the title bar that Qt draws itself on Wayland",
                     Continue);
    }
    QVERIFY2(available.contains(frame),
             qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    QVERIFY(scrollBar);
    QVERIFY2(lineCount > 1000, qPrintable(QString::number(lineCount)));
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing));
    // A plain QVERIFY, as QCOMPARE would try to print texts of a million characters.
    QVERIFY(copied == message);
}

void ErrorBoxTest::textIsSelectableAndCopyable()
{
    const QString message = QStringLiteral("Zeile <b>eins</b>\nZeile zwei");
    QString mouseSelection;
    QString keyboardSelection;
    QGuiApplication::clipboard()->clear();
    ShowAndInspect(message, [&](QDialog& box) {
        MessageView* view = View(box);
        // Taken from the first character's rectangle, so that the drag hits the first line
        // whatever the font height.
        const int firstLine = view->CharacterRect(0).center().y();
        // Drags from the left edge to the right edge at the same height. The selection must reach
        // the end of the first line without taking in its line break, hence the expected text
        // without a line feed.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(0, firstLine));
        QTest::mouseMove(view->viewport(), QPoint(view->viewport()->width() - 1, firstLine));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                            QPoint(view->viewport()->width() - 1, firstLine));
        mouseSelection = view->SelectedText();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        keyboardSelection = view->SelectedText();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    });
    QCOMPARE(mouseSelection, QStringLiteral("Zeile <b>eins</b>"));
    QCOMPARE(keyboardSelection, message);
    // The two selections above were read from the view itself; only the clipboard comparison below
    // depends on the window having the focus, so the skip comes this late.
    ZELVANO_SKIP_WITHOUT_FOCUS();
    QCOMPARE(QGuiApplication::clipboard()->text(), message);
}

void ErrorBoxTest::contextMenuOffersGermanCopyAndSelectAll()
{
    QStringList actions;
    ShowAndInspect(QStringLiteral("Fehler."), [&](QDialog& box) {
        MessageView* view = View(box);
        const QPoint at = view->viewport()->rect().center();
        // The event carries the same point twice, relative to the viewport it is sent to and in
        // screen coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        // Found only if the menu is already open when sendEvent returns, so the view has to open
        // it without waiting for the user's choice.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    // An action's text may carry its shortcut after a tab; only the part before it
                    // is kept, so "&Kopieren" followed by a tab and a shortcut counts as
                    // "&Kopieren".
                    actions.append(action->text().section(QLatin1Char('\t'), 0, 0));
                }
            }
            // Closed before ShowAndInspect rejects the box, so that no popup outlives it.
            menu->close();
        }
    });
    QVERIFY2(actions.contains(QStringLiteral("&Kopieren")), qPrintable(actions.join(QLatin1Char('|'))));
    QVERIFY2(actions.contains(QStringLiteral("Alles auswählen")), qPrintable(actions.join(QLatin1Char('|'))));
}

void ErrorBoxTest::keysDismiss_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("inText");
    // Key_Return is the main Enter key and Key_Enter the one on the keypad; Qt reports them as
    // different keys, so each has its own row.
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
        // The box's own focus widget, which is set even when the window is not active, unlike
        // QApplication::focusWidget().
        QWidget* target = box.focusWidget();
        if (inText) {
            target = View(box);
            target->setFocus(Qt::TabFocusReason);
        }
        // Read before the key is sent, since the key may close the box and the target with it.
        focused = QString::fromLatin1(target->metaObject()->className());
        QTest::keyClick(target, Qt::Key(key));
    });
    QVERIFY2(!stillOpen, qPrintable(focused));
    // Also catches a box that never opened: stillOpen would be false as if dismissed, but focused
    // would be empty.
    QCOMPARE(focused, inText ? QStringLiteral("zelvano::MessageView") : QStringLiteral("QPushButton"));
}

void ErrorBoxTest::restoresActiveWindowAndFocusAndSitsOverIt()
{
    ZELVANO_SKIP_WITHOUT_FOCUS();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("erstes"), &window);
    // The field that gets the focus is the second one on purpose; putting the focus on the
    // window's first field afterwards would be noticed.
    auto* second = new QLineEdit(QStringLiteral("12345"), &window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.setGeometry(40, 60, 400, 300);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    second->setFocus(Qt::MouseFocusReason);
    // A position in the middle of "12345" shows whether the field is left as it was. QLineEdit
    // selects its whole text when it gets the focus by the Tab key, so a wrong focus reason on
    // return would change the cursor or the selection.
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
    // The margins leave the middle half each way: a frame of 400 x 300 gives an area of 200 x 150,
    // and the centre of the box must lie in it.
    QVERIFY2(middle.contains(frame.center()),
             qPrintable(QStringLiteral("%1, %2").arg(frame.center().x()).arg(frame.center().y())));
    // Retried because the window system may hand activation back only after Show has returned.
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
        // The override row quotes three characters, so the sentence begins at 3 + 1 = 4, the
        // closing apostrophe.
        QTest::newRow(name) << Rejected(text) << int(text.size() + 1);
    };
    quoting("right-to-left override", QStringLiteral("\u202e16"));
    quoting("Hebrew letter first", QStringLiteral("\u05d0 16"));
    quoting("Arabic letters and digits", QStringLiteral("\u0627\u0644 16"));
    quoting("right-to-left embedding left open", QStringLiteral("\u202b16"));
    quoting("right-to-left isolate left open", QStringLiteral("\u206716"));
    // The stray mark would close an isolate put around the quote from outside, and the override
    // after it would then reach the program's own sentence.
    quoting("stray end of isolate, then an override", QStringLiteral("\u2069\u202e16"));
    quoting("right-to-left mark", QStringLiteral("\u200f16"));
    // Two Hebrew letters stand at 0 and 1, so the sentence begins at 2 with the blank after them.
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
        MessageView* view = View(box);
        // One rectangle for each UTF-16 position, so the indices of rects match those of message
        // in the checks below.
        for (qsizetype i = 0; i < message.size(); ++i) {
            rects.append(view->CharacterRect(i));
        }
        copied = CopyAll(*view);
    });
    QCOMPARE(copied, message);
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
            // The quote may run either way inside itself; all that is asked is that none of it
            // reaches past the start of the sentence.
            QVERIFY2(rects[i].right() <= rects[sentence].left(), qPrintable(where(i)));
        } else if (i > sentence) {
            // Each character must start no further left than the one before it ends, which holds
            // only if the sentence runs left to right without a gap in its order.
            QVERIFY2(rects[i].left() >= rects[i - 1].right(), qPrintable(where(i)));
        }
    }
    // The opening apostrophe comes first.
    if (message.startsWith(QLatin1Char('\''))) {
        for (qsizetype i = 1; i < message.size(); ++i) {
            // Characters without width are exempt, as an invisible control has no place of its own
            // that the apostrophe could cover.
            QVERIFY2(rects[0].right() <= rects[i].left() || rects[i].width() == 0, qPrintable(where(i)));
        }
    }
}

void ErrorBoxTest::quoteKeepsItsDirectionOnEveryLine()
{
    // The quote begins left to right; its second line, which the zero-width spaces push to the next
    // line whatever the font, begins with a Hebrew letter.
    const QString message =
        Rejected(QLatin1Char('a') + QString(398, QChar(u'\u200b')) + QStringLiteral("\u05d0 16 Ende"));
    // The opening apostrophe is at 0, the a at 1 and the zero-width spaces at 2 to 399, so this is
    // 400. From there +2 is the digit 1 and +5 the E of Ende.
    const qsizetype hebrew = message.indexOf(QChar(u'\u05d0'));
    QRect letter;
    QRect digit;
    QRect word;
    QRect opening;
    ShowAndInspect(message, [&](QDialog& box) {
        const MessageView* view = View(box);
        letter = view->CharacterRect(hebrew);
        digit = view->CharacterRect(hebrew + 2);
        word = view->CharacterRect(hebrew + 5);
        opening = view->CharacterRect(0);
    });
    // Confirms the setup: if the letter stood on the first line, the checks below would say
    // nothing about a later line.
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
    // The same character three times in the quote is named once, with its count in front.
    QTest::newRow("only zero-width spaces") << Rejected(QStringLiteral("\u200b\u200b\u200b"))
                                            << QStringLiteral("3 × U+200B (Leerzeichen ohne Breite)");
    QTest::newRow("no-break space before 16")
        << Rejected(QStringLiteral("\u00a016")) << QStringLiteral("U+00A0 (geschütztes Leerzeichen)");
    QTest::newRow("override and narrow no-break space")
        << Rejected(QStringLiteral("\u202e1\u202f6"))
        << QStringLiteral(
               "U+202E (Rechts-nach-links-Überschreibung), U+202F (schmales geschütztes Leerzeichen)");
    // The last character lies outside the basic plane and takes two UTF-16 units, yet must be
    // named once by its full code point.
    QTest::newRow("look-alike digits and minus")
        << Rejected(QStringLiteral("\u2212\uff11\U0001D7DF"))
        << QStringLiteral("U+2212 (Minuszeichen), U+FF11 (Vollbreitenform "
                          "von 1), U+1D7DF (mathematische Ziffer 7)");
    QTest::newRow("tab and tag character") << Rejected(QStringLiteral("1\t\U000E0031"))
                                           << QStringLiteral("U+0009 (Tabulator), U+E0031 (Formatzeichen)");
    // Ten kinds are quoted; the first eight are named in the order they appear and the other two
    // are only counted.
    QTest::newRow("more kinds than are named")
        << Rejected(QStringLiteral("\u200b\u200c\u200d\u200e\u200f\u202a\u202b\u202c\u202d\u2060"))
        << QStringLiteral(
               "U+200B (Leerzeichen ohne Breite), U+200C (Bindungsverhinderer), U+200D (Verbinder ohne "
               "Breite), U+200E (Links-nach-rechts-Marke), U+200F (Rechts-nach-links-Marke), U+202A "
               "(Links-nach-rechts-Einbettung), U+202B (Rechts-nach-links-Einbettung), U+202C (Ende der "
               "Einbettung) und 2 weitere");
    QTest::newRow("visible text: no note") << Rejected(QStringLiteral("16 abc \u00e4\u05d0")) << QString();
    // These characters would be named inside a quote; here nothing is quoted, so no note is
    // expected.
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
        const MessageView* view = View(box);
        // Without a label note stays empty, so a box that has no label and one whose label is
        // empty both count as having no note.
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("invisible"))) {
            note = label->text();
            // geometry() is relative to the parent widget, so the comparison needs the label and
            // the view to share one.
            noteUnderMessage = label->geometry().top() >= view->geometry().bottom() &&
                               label->geometry().left() == view->geometry().left();
            noteInBox = box.rect().contains(label->geometry()) && label->isVisible();
        }
        copied = CopyAll(*View(box));
    });
    // The note is not part of the message, so selecting and copying everything must not pick it
    // up.
    QCOMPARE(copied, message);
    // Without a note there is no label whose place could be checked, so the test ends here.
    if (named.isEmpty()) {
        QCOMPARE(note, QString());
        return;
    }
    QCOMPARE(note, QStringLiteral("Der zitierte Text enthält unsichtbare oder verwechselbare Zeichen: ") +
                       named + QLatin1Char('.'));
    QVERIFY(noteUnderMessage);
    QVERIFY(noteInBox);
}

void ErrorBoxTest::screenReaderReadsTheMessageLineByLine()
{
    QString message;
    for (int i = 0; i < 60; ++i) {
        message += QStringLiteral("Wort%1 ").arg(i);
    }
    // Ends in a no-break space and a right-to-left override, so the spoken text matches only if it
    // is the message itself and not a form tidied up for display.
    message += QStringLiteral("\u00a0\u202e16");
    QString role;
    bool readOnly = false;
    QString text;
    QStringList spokenLines;
    QStringList shownLines;
    ShowAndInspect(message, [&](QDialog& box) {
        MessageView* view = View(box);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        QAccessibleTextInterface* textInterface =
            accessible != nullptr ? accessible->textInterface() : nullptr;
        // Leaves role empty, so a view without a text interface fails at the first comparison.
        if (textInterface == nullptr) {
            return;
        }
        role = accessible->role() == QAccessible::EditableText ? QStringLiteral("text")
                                                               : QStringLiteral("other");
        readOnly = accessible->state().readOnly;
        // The end offset is exclusive, so 0 to the character count asks for the whole message.
        text = textInterface->text(0, textInterface->characterCount());
        for (int at = 0; at < textInterface->characterCount();) {
            int start = 0;
            int end = 0;
            spokenLines.append(textInterface->textAtOffset(at, QAccessible::LineBoundary, &start, &end));
            // Moves on by at least one character even if the interface reports an end that is not
            // past at, so a wrong answer gives a failed comparison and not an endless loop.
            at = std::max(end, at + 1);
        }
        shownLines = Lines(*view);
    });
    QCOMPARE(role, QStringLiteral("text"));
    QVERIFY(readOnly);
    QCOMPARE(text, message);
    // Needs more than one line, since with a single one the line boundaries would not be tested at
    // all.
    QVERIFY(spokenLines.size() > 1);
    QCOMPARE(spokenLines, shownLines);
}

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::ErrorBoxTest)
#include "ErrorBoxTest.moc"

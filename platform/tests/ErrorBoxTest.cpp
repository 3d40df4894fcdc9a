/*
 * Opens the real modal error box and examines it from inside its own event loop. Most tests hand
 * ShowAndInspect a lambda that copies what it needs out of the open box, and check those copies
 * once the box is closed. MessageView, Lines and TextFits read the text view for them. The tests
 * cover the look, literal text, wrapping and size, selection and copying, the keys that close the
 * box, and the return of focus to the window below.
 */
#include "platform/ErrorBox.h"

#include <functional>

#include <QAbstractButton>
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
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

#include "platform/tests/TestMain.h"

namespace zelvano {
namespace {

// Shows the box and hands it to inspect while it is open; closes it afterwards unless inspect did.
// Returns whether the box was still open after inspect.
bool ShowAndInspect(const QString& message, const std::function<void(QDialog& box)>& inspect)
{
    bool stillOpen = false;
    // Show blocks until the box closes, so the work is queued beforehand and runs in the event
    // loop that Show starts. The captured locals stay alive because this function is still waiting
    // in Show.
    QTimer::singleShot(0, [&] {
        // inspect may close the box, so a QPointer is kept, which turns null should the box be
        // deleted.
        QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        inspect(*box);
        if (box != nullptr && box->isVisible()) {
            stillOpen = true;
            // Ends the event loop inside Show; otherwise the test would hang there.
            box->reject();
        }
    });
    ErrorBox::Show(QStringLiteral("Zelvano"), message);
    return stillOpen;
}

QTextEdit* MessageView(QDialog& box)
{
    return box.findChild<QTextEdit*>();
}

// The text of every laid-out line of the view, in order.
QStringList Lines(const QTextEdit& view)
{
    QStringList lines;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The blank at which a line wraps still belongs to that line, which wrapsProseAtBlanks
            // relies on.
            lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

// Whether the whole text shows in the view without scrolling either way.
bool TextFits(const QTextEdit& view)
{
    // The document's measures are fractions, so they are rounded up: a text 120.2 wide needs a
    // viewport of 121, not 120.
    const QSize text(qCeil(view.document()->idealWidth()), qCeil(view.document()->size().height()));
    return view.viewport()->width() >= text.width() && view.viewport()->height() >= text.height() &&
           view.horizontalScrollBar()->maximum() == 0 && view.verticalScrollBar()->maximum() == 0;
}

} // namespace

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsCaptionIconAndOneOkButton();
    void showsTextLiterallyAndCompletely_data();
    void showsTextLiterallyAndCompletely();
    void shortMessageIsCompactWithoutScrollBars();
    void wrapsProseAtBlanks();
    void hugeTextWithoutBlanksWrapsScrollsAndFitsTheScreen();
    void textIsSelectableAndCopyable();
    void contextMenuOffersGermanCopyAndSelectAll();
    void keysDismiss_data();
    void keysDismiss();
    void restoresActiveWindowAndFocusAndSitsOverIt();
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
    // The expected image is drawn from the current style at its own message box icon size, so the
    // comparison holds for whichever style is active.
    const QImage critical =
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(iconSize).toImage();

    // Values are only collected here. A failing QCOMPARE inside the lambda would return from the
    // lambda alone, and the test would run on.
    ShowAndInspect(QStringLiteral("Fehler."), [&](QDialog& box) {
        caption = box.windowTitle();
        modality = box.windowModality();
        for (const QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
            buttons.append(button->text());
        }
        // The label is found by its object name "icon"; if it is missing, icon stays null and the
        // last comparison fails.
        if (const auto* label = box.findChild<QLabel*>(QStringLiteral("icon"))) {
            icon = label->pixmap().toImage();
        }
    });

    QCOMPARE(caption, QStringLiteral("Zelvano"));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    // Two null images compare equal, so a style without this icon would let the next check pass
    // for nothing.
    QVERIFY(!critical.isNull());
    QCOMPARE(icon, critical);
}

void ErrorBoxTest::showsTextLiterallyAndCompletely_data()
{
    QTest::addColumn<QString>("message");
    // Text that looks like HTML must not be taken for rich text, which would drop the tags.
    QTest::newRow("markup stays markup") << QStringLiteral("'<b>fett</b> <i>x</i><br>' ist kein Wert.");
    // An entity must not be decoded, nor an ampersand be taken as a shortcut mark as in a button
    // or label.
    QTest::newRow("entities and ampersands stay") << QStringLiteral("Tom & Jerry &amp; &lt;p&gt; &Kopieren");
    QTest::newRow("line breaks and blank lines stay")
        << QStringLiteral("erste Zeile\nzweite Zeile\n\nvierte Zeile");
    QTest::newRow("leading and trailing blanks stay") << QStringLiteral("   eingerückt   ");
    QTest::newRow("umlauts stay") << QStringLiteral("'äöüß' ist kein gültiger Integerwert.");
    // The word at the end shows that the tail is kept, too.
    QTest::newRow("long text is not shortened") << QString(20000, QLatin1Char('9')) + QStringLiteral(" Ende");
}

void ErrorBoxTest::showsTextLiterallyAndCompletely()
{
    QFETCH(QString, message);
    QString shown;
    ShowAndInspect(message, [&](QDialog& box) { shown = MessageView(box)->toPlainText(); });
    QCOMPARE(shown, message);
}

void ErrorBoxTest::shortMessageIsCompactWithoutScrollBars()
{
    QRect box;
    // Both flags start with the value that fails, so the test cannot pass if no box was inspected.
    bool scrollBar = true;
    bool textFits = false;
    ShowAndInspect(QStringLiteral("'abc' ist kein gültiger Integerwert."), [&](QDialog& dialog) {
        box = dialog.geometry();
        const QTextEdit* view = MessageView(dialog);
        scrollBar = view->verticalScrollBar()->isVisible() || view->horizontalScrollBar()->isVisible();
        textFits = TextFits(*view);
    });
    QVERIFY(!scrollBar);
    QVERIFY(textFits);
    QVERIFY2(box.height() < 200 && box.width() < 600,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
}

void ErrorBoxTest::wrapsProseAtBlanks()
{
    QString message;
    // Gives "Wort0 " to "Wort99 ", 690 characters in one paragraph, so line ends come from
    // wrapping alone.
    for (int i = 0; i < 100; ++i) {
        message += QStringLiteral("Wort%1 ").arg(i);
    }
    QStringList lines;
    ShowAndInspect(message, [&](QDialog& box) { lines = Lines(*MessageView(box)); });
    QVERIFY(lines.size() > 1);
    // The last line is left out because it ends with the text, not at a wrap.
    for (const QString& line : lines.mid(0, lines.size() - 1)) {
        QVERIFY2(line.endsWith(QLatin1Char(' ')), qPrintable(line));
    }
}

void ErrorBoxTest::hugeTextWithoutBlanksWrapsScrollsAndFitsTheScreen()
{
    // A million digits without a blank force breaks inside the word.
    const QString message = QLatin1Char('\'') + QString(1000000, QLatin1Char('7')) +
                            QStringLiteral("' ist kein gültiger Integerwert.");
    QRect frame;
    QRect available;
    bool scrollBar = false;
    qsizetype lineCount = 0;
    bool linesFit = false;
    QString shown;
    ShowAndInspect(message, [&](QDialog& box) {
        frame = box.frameGeometry();
        available = box.screen()->availableGeometry();
        const QTextEdit* view = MessageView(box);
        // A shown bar alone is not enough: a maximum above 0 says that there is something to
        // scroll to.
        scrollBar = view->verticalScrollBar()->isVisible() && view->verticalScrollBar()->maximum() > 0;
        lineCount = Lines(*view).size();
        // The text may scroll downwards only, so the widest line must fit the viewport.
        linesFit = view->document()->idealWidth() <= view->viewport()->width() &&
                   view->horizontalScrollBar()->maximum() == 0;
        shown = view->toPlainText();
    });
    // The expected failure applies to the next check only, which is the one on the frame; Continue
    // lets the checks after it run. Should that check pass after all, QtTest reports it as a
    // failure, so the condition has to match exactly.
    if (!WindowsGetFocus()) {
        QEXPECT_FAIL("",
                     "With no window active the box leaves out the title bar that Qt draws itself on Wayland",
                     Continue);
    }
    QVERIFY2(available.contains(frame),
             qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    QVERIFY(scrollBar);
    // More than 1000 lines for about a million characters means fewer than about 1000 characters a
    // line on average.
    QVERIFY(lineCount > 1000);
    QVERIFY(linesFit);
    // QVERIFY reports only the expression, so a failure does not print the two huge texts.
    QVERIFY(shown == message);
}

void ErrorBoxTest::textIsSelectableAndCopyable()
{
    const QString message = QStringLiteral("Zeile <b>eins</b>\nZeile zwei");
    QString mouseSelection;
    QString keyboardSelection;
    // Emptied first, so that a text left from before cannot pass for the copied one.
    QGuiApplication::clipboard()->clear();
    ShowAndInspect(message, [&](QDialog& box) {
        QTextEdit* view = MessageView(box);
        // The rectangle of a cursor at the document's start, in viewport coordinates; that is why
        // the mouse events go to the viewport and not to the view.
        const QRect firstLine = view->cursorRect(QTextCursor(view->document()));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, firstLine.center());
        // The height stays that of the first line, so the drag to the right edge selects this line
        // and not the second.
        QTest::mouseMove(view->viewport(), QPoint(view->viewport()->width() - 1, firstLine.center().y()));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                            QPoint(view->viewport()->width() - 1, firstLine.center().y()));
        mouseSelection = view->textCursor().selectedText();
        QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
        // selectedText() would give a paragraph separator (U+2029) for the line break; going
        // through the fragment gives a newline, which compares with the message.
        keyboardSelection = view->textCursor().selection().toPlainText();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    });
    QCOMPARE(mouseSelection, QStringLiteral("Zeile <b>eins</b>"));
    QCOMPARE(keyboardSelection, message);
    // Only the clipboard check depends on focus, so both selections are compared before this.
    ZELVANO_SKIP_WITHOUT_FOCUS();
    QCOMPARE(QGuiApplication::clipboard()->text(), message);
}

void ErrorBoxTest::contextMenuOffersGermanCopyAndSelectAll()
{
    QStringList actions;
    ShowAndInspect(QStringLiteral("Fehler."), [&](QDialog& box) {
        QTextEdit* view = MessageView(box);
        const QPoint at = view->viewport()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        // sendEvent delivers at once, so the menu is already the active popup on the next line.
        QApplication::sendEvent(view->viewport(), &event);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    // Cuts off a shortcut that follows a tab, so "&Kopieren\tCtrl+C" becomes
                    // "&Kopieren".
                    actions.append(action->text().section(QLatin1Char('\t'), 0, 0));
                }
            }
            // The open popup would otherwise outlive the inspection and stay above the box.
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
        // Without a click or a Tab, this is the widget the box itself gave the focus, expected to
        // be the OK button.
        QWidget* target = box.focusWidget();
        if (inText) {
            target = MessageView(box);
            // In the text, Enter and Escape reach the view first, so these rows show that it does
            // not swallow them.
            target->setFocus(Qt::TabFocusReason);
        }
        // Noted before the key is sent, since the key closes the box and target may be gone
        // afterwards.
        focused = QString::fromLatin1(target->metaObject()->className());
        QTest::keyClick(target, Qt::Key(key));
    });
    QVERIFY2(!stillOpen, qPrintable(focused));
    // ShowAndInspect also returns false when no box came up; focused is empty then, and this check
    // catches it.
    QCOMPARE(focused, inText ? QStringLiteral("QTextEdit") : QStringLiteral("QPushButton"));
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
    // A line edit selects all its text on focus by Tab but not by mouse, so the field starts
    // without a selection. If the box gave the focus back in the wrong way, the selection check at
    // the end would show it.
    second->setFocus(Qt::MouseFocusReason);
    // Between "12" and "345", a place that neither a fresh focus nor select-all would produce.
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
    // Without a frame, the 400 x 300 window leaves a middle of 200 x 150, so the box's centre may
    // be off by about 100 pixels sideways and 75 up or down.
    QVERIFY2(middle.contains(frame.center()),
             qPrintable(QStringLiteral("%1, %2").arg(frame.center().x()).arg(frame.center().y())));
    // The window system may hand activation back a little later, so this waits; focus and cursor
    // are then checked at once.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), second);
    QCOMPARE(second->cursorPosition(), 2);
    QVERIFY(!second->hasSelectedText());
}

} // namespace zelvano

ZELVANO_TEST_MAIN(zelvano::ErrorBoxTest)
#include "ErrorBoxTest.moc"

#include "platform/controls/TEdit.h"

#include <algorithm>
#include <limits>

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/errorbox/LineBreak.h"

namespace zelvano {

TEdit::TEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Qt's default would cut text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
}

void TEdit::setText(const QString& text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Qt selects only for Tab and shortcuts; the first activation of the
    // window must select too.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason && !leftWithWindow_) {
        selectAll();
    }
    leftWithWindow_ = false;
}

void TEdit::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    leftWithWindow_ = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
}

// Pasting a line. Qt's line edit takes a pasted text whole and shows its line
// breaks as blanks; each way in below cuts the text at its first break and
// leaves any text without one to Qt.

namespace {

bool IsLineBreak(QChar c)
{
    return EndsPastedLine(c.unicode());
}

// Returns the length of the text's first line, or -1 if it has no line break.
qsizetype FirstLineLength(const QString& text)
{
    const auto at = std::find_if(text.cbegin(), text.cend(), IsLineBreak);
    return at == text.cend() ? -1 : at - text.cbegin();
}

} // namespace

void TEdit::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Paste && !isReadOnly()) {
        // Ctrl+Shift+Insert is the X11 key for the primary selection.
        const bool primary =
            event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        if (PasteLine(primary ? QClipboard::Selection : QClipboard::Clipboard)) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        // As Qt does: the selection goes in at the click, replacing nothing.
        deselect();
        if (PasteLine(QClipboard::Selection)) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // Qt's menu calls paste(), which is not virtual: the action that was
    // wired to it is wired to the line rule instead. Qt 6.4 connects it by
    // name, later versions by pointer.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste)) {
            connect(action, &QAction::triggered, this, [this] {
                if (!PasteLine(QClipboard::Clipboard)) {
                    QLineEdit::paste();
                }
            });
            break;
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent* event)
{
    const QString text = event->mimeData()->text();
    const qsizetype length = FirstLineLength(text);
    if (length < 0) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData line;
    line.setText(text.left(length));
    // Handed on the way Qt hands a drop to a widget.
    QDropEvent drop(event->position(), event->possibleActions(), &line, event->buttons(), event->modifiers());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

// Returns false, doing nothing, if the text to paste has no line break.
bool TEdit::PasteLine(QClipboard::Mode mode)
{
    const QString text = QGuiApplication::clipboard()->text(mode);
    const qsizetype length = FirstLineLength(text);
    if (length < 0) {
        return false;
    }
    InsertPastedLine(text.left(length));
    return true;
}

void TEdit::InsertPastedLine(const QString& line)
{
    // Qt's paste makes an undo step of its own; insert() alone would join
    // the typing before and after it.
    if (line.isEmpty() && !hasSelectedText()) {
        return;
    }
    EndUndoStep();
    insert(line);
    EndUndoStep();
}

void TEdit::EndUndoStep()
{
    // Replacing a selection starts a step anyway. Otherwise moving the caret
    // is the one public way to end a step: away and back.
    if (hasSelectedText() || text().isEmpty()) {
        return;
    }
    const int at = cursorPosition();
    setCursorPosition(at > 0 ? at - 1 : at + 1);
    setCursorPosition(at);
}

} // namespace zelvano

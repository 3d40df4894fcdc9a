#include "platform/TEdit.h"

#include <limits>

#include <QFocusEvent>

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

} // namespace zelvano

#include "platform/controls/EditAccessible.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLineEdit>

namespace zelvano {

QAccessibleInterface* EditAccessible::Create(QObject* object)
{
    auto* field = qobject_cast<QLineEdit*>(object);
    return field != nullptr ? new EditAccessible(field) : nullptr;
}

QString EditAccessible::heardText() const
{
    return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
}

QString EditAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? heardText() : QAccessibleWidget::text(t);
}

QAccessible::State EditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !field()->isReadOnly();
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

std::pair<int, int> EditAccessible::HeardSelection() const
{
    // Orca (43) speaks each change of selection in a Qt field that has lost the focus ("Text unselected."
    // on each Tab out, as the field deselects, and in each result set), where it ignores GTK's.
    if (field()->hasFocus()) {
        heardSelection_ = field()->hasSelectedText()
                              ? std::pair(field()->selectionStart(), field()->selectionEnd())
                              : std::pair(field()->cursorPosition(), field()->cursorPosition());
    }
    const int end = characterCount();
    return {std::min(heardSelection_.first, end), std::min(heardSelection_.second, end)};
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const auto [start, end] = HeardSelection();
    if (selectionIndex == 0 && start < end) {
        *startOffset = start;
        *endOffset = end;
    }
}

void EditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

QString EditAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset) {
        return {};
    }
    return heardText().mid(startOffset, endOffset - startOffset);
}

QRect EditAccessible::characterRect(int offset) const
{
    const QString all = heardText();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // Measured from the caret, the one place in the text whose position the public API tells.
    const QFontMetrics metrics(field()->font());
    const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                  metrics.horizontalAdvance(all.left(field()->cursorPosition()));
    const QRect rect(x, caret.y(), metrics.horizontalAdvance(all.at(offset)), caret.height());
    return rect.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int EditAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The field has no attributes of its own, but one run over all of it.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void EditAccessible::deleteText(int startOffset, int endOffset)
{
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
}

void EditAccessible::insertText(int offset, const QString& text)
{
    field()->setText(field()->text().insert(offset, text));
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace zelvano

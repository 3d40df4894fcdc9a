#include "platform/qt/controls/EditAccessible.h"

#include <QFontMetrics>
#include <QLocale>

namespace zelvano {

QString EditAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
}

QAccessible::State EditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !field()->isReadOnly();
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

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const bool selected = selectionIndex == 0 && field()->hasSelectedText();
    *startOffset = selected ? field()->selectionStart() : 0;
    *endOffset = selected ? field()->selectionEnd() : 0;
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

QRect EditAccessible::characterRect(int offset) const
{
    const QString all = field()->text();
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

void EditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

QString EditAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    // One run over all of the text, in the widget's language, which screen readers pick a voice by.
    *startOffset = 0;
    *endOffset = characterCount();
    return QStringLiteral("language:") + field()->locale().bcp47Name() + QLatin1Char(';');
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace zelvano

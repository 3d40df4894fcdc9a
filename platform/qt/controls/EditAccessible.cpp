// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/EditAccessible.h"

#include <cmath>
#include <cstdlib>

#include <QLocale>
#include <QTextLayout>

#include "platform/qt/accessibility/Accessibility.h"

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
    if (offset < 0 || offset > all.size()) {
        return {};
    }
    // Laid out as the field lays out its text, and placed by the caret, the one place in the text whose
    // position the public API tells. Qt's caret rectangle (6.4) reaches as far to each side of the caret
    // line; its centre is the caret.
    QTextLayout layout(all, field()->font());
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(field()->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The text starts at a whole pixel, where Qt rounds the caret's place.
    const QRectF caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const qreal origin = std::round(caret.center().x() - line.cursorToX(field()->cursorPosition()));
    const qreal left = origin + line.cursorToX(offset);
    // The end of the text has no character: an empty box where the caret stands after it.
    const qreal right = offset < all.size() ? origin + line.cursorToX(offset + 1) : left;
    const QRectF rect(std::min(left, right), caret.y(), std::abs(right - left), caret.height());
    return ScreenPixels(*field(), rect.translated(field()->mapToGlobal(QPointF(0, 0))));
}

QRect EditAccessible::rect() const
{
    return ScreenPixels(*field(), QRectF(QAccessibleWidget::rect()));
}

int EditAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(FromScreenPixels(*field(), point)));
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

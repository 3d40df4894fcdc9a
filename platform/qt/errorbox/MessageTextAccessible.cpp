// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/errorbox/MessageTextAccessible.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "platform/qt/accessibility/Accessibility.h"

namespace zelvano {

QString MessageTextAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? view()->ReadText() : QAccessibleWidget::text(t);
}

QAccessible::State MessageTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QRect MessageTextAccessible::rect() const
{
    return ScreenPixels(*view(), QRectF(QAccessibleWidget::rect()));
}

void* MessageTextAccessible::interface_cast(QAccessible::InterfaceType t)
{
    return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                           : QAccessibleWidget::interface_cast(t);
}

void MessageTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = view()->textCursor();
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? view()->ReadOffset(cursor.selectionStart()) : 0;
    *endOffset = selected ? view()->ReadOffset(cursor.selectionEnd()) : 0;
}

void MessageTextAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
}

void MessageTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(view()->ShownPosition(startOffset));
    cursor.setPosition(view()->ShownPosition(endOffset), QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

int MessageTextAccessible::cursorPosition() const
{
    return view()->ReadOffset(view()->textCursor().position());
}

void MessageTextAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(view()->ShownPosition(position));
    view()->setTextCursor(cursor);
}

QString MessageTextAccessible::text(int startOffset, int endOffset) const
{
    return view()->ReadText().mid(startOffset, std::max(endOffset - startOffset, 0));
}

QRect MessageTextAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset > characterCount()) {
        return {};
    }
    // From the caret's place before the character to its place after it on the same line; a character
    // that ends the line, as a line break, ends with the line.
    MessageText* shown = view();
    QTextCursor cursor = shown->textCursor();
    const int position = shown->ShownPosition(offset);
    cursor.setPosition(position);
    const QRect before = shown->cursorRect(cursor);
    QRect box(before.center().x(), before.y(), 0, before.height());
    if (offset < characterCount()) {
        cursor.setPosition(std::min(position + 1, int(shown->document()->characterCount()) - 1));
        const QRect after = shown->cursorRect(cursor);
        box.setRight(after.y() == before.y() && after.center().x() > box.left()
                         ? after.center().x() - 1
                         : shown->viewport()->width() - 1);
    }
    return ScreenPixels(*shown, QRectF(box.translated(shown->viewport()->mapToGlobal(QPoint()))));
}

int MessageTextAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint at = view()->viewport()->mapFromGlobal(FromScreenPixels(*view(), point));
    return view()->viewport()->rect().contains(at)
               ? view()->ReadOffset(view()->cursorForPosition(at).position())
               : -1;
}

void MessageTextAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    setCursorPosition(endIndex);
    view()->ensureCursorVisible();
    setCursorPosition(startIndex);
    view()->ensureCursorVisible();
}

std::pair<int, int> MessageTextAccessible::LineAt(int position) const
{
    const QTextBlock block = view()->document()->findBlock(position);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(position - block.position());
    if (!line.isValid()) {
        return {view()->ReadOffset(block.position()), view()->ReadOffset(block.position() + block.length())};
    }
    // The last line of a paragraph takes its line break.
    const bool last = line.lineNumber() + 1 == layout->lineCount();
    const int next =
        last ? block.position() + block.length() : block.position() + line.textStart() + line.textLength();
    return {view()->ReadOffset(block.position() + line.textStart()), view()->ReadOffset(next)};
}

QString MessageTextAccessible::Line(std::pair<int, int> line, int* startOffset, int* endOffset) const
{
    QString text = view()->ReadText().mid(line.first, line.second - line.first);
    while (!text.isEmpty() && text.back().isSpace()) {
        text.chop(1);
    }
    *startOffset = line.first;
    *endOffset = line.first + int(text.size());
    return text;
}

QString MessageTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int start = LineAt(view()->ShownPosition(offset)).first;
    if (start == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return Line(LineAt(view()->ShownPosition(start - 1)), startOffset, endOffset);
}

QString MessageTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    }
    const int next = LineAt(view()->ShownPosition(offset)).second;
    if (next >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return Line(LineAt(view()->ShownPosition(next)), startOffset, endOffset);
}

QString MessageTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    return Line(LineAt(view()->ShownPosition(offset)), startOffset, endOffset);
}

QString MessageTextAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace zelvano

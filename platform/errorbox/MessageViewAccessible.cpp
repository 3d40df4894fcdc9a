/*
 * Presents a MessageView to assistive technology as a read-only text field. A factory registered
 * with Qt creates the interface for a view, and each query is answered from the view's current
 * message, selection and layout, so nothing is stored here that could go stale. Offsets are
 * positions in the message, not in the text as displayed with its isolation marks. Around() finds
 * the piece of text at an offset, and the three calls for text at, before and after an offset are
 * built on it.
 */
#include "platform/errorbox/MessageViewAccessible.h"

#include <algorithm>

#include <QTextBoundaryFinder>

#include "platform/errorbox/MessageLines.h"
#include "platform/errorbox/MessageView.h"

namespace zelvano {

namespace {

// How far around an offset words, characters and sentences are looked for: a screen reader asks for one
// at a time, and a paragraph may hold millions of characters.
constexpr qsizetype kWindow = 4096;

// Qt hands each factory a class name and an object, and null tells it to look further. The name
// must match the one in the meta-object, namespace included, or the view falls back to a plain
// widget's interface. Qt takes ownership of what is returned.
QAccessibleInterface* Create(const QString& className, QObject* object)
{
    if (className == QLatin1String("zelvano::MessageView")) {
        if (auto* view = qobject_cast<MessageView*>(object)) {
            return new MessageViewAccessible(view);
        }
    }
    return nullptr;
}

} // namespace

void MessageViewAccessible::Install()
{
    // Each view's constructor calls this, but the initialiser of a static local runs only once.
    static const bool installed = [] {
        QAccessible::installFactory(Create);
        return true;
    }();
    Q_UNUSED(installed);
}

MessageViewAccessible::MessageViewAccessible(MessageView* view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

MessageView* MessageViewAccessible::View() const
{
    // The cast holds because the constructor accepts nothing but a MessageView.
    return static_cast<MessageView*>(widget());
}

void* MessageViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Qt reaches the text methods only through this cast; without it a screen reader would find a
    // widget with no text interface.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State MessageViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Corrects the impression of the EditableText role, which by itself suggests that the text can
    // be changed.
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString MessageViewAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? View()->Message() : QAccessibleWidget::text(kind);
}

// There is at most one selection, so any index but 0 gives an empty range at 0. The ends are put
// in order, as the view may hold them backwards.
void MessageViewAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const auto [anchor, cursor] = View()->Selection();
    const auto [from, to] = std::minmax(anchor, cursor);
    const bool exists = selectionIndex == 0 && from != to;
    *startOffset = exists ? int(from) : 0;
    *endOffset = exists ? int(to) : 0;
}

int MessageViewAccessible::selectionCount() const
{
    const auto [anchor, cursor] = View()->Selection();
    return anchor != cursor ? 1 : 0;
}

// Replaces the current selection, since the view holds just one.
void MessageViewAccessible::addSelection(int startOffset, int endOffset)
{
    View()->Select(startOffset, endOffset);
}

void MessageViewAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        // Collapses the selection onto its moving end, so the cursor position reported stays the
        // same.
        View()->Select(View()->Selection().second, View()->Selection().second);
    }
}

void MessageViewAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0) {
        View()->Select(startOffset, endOffset);
    }
}

int MessageViewAccessible::cursorPosition() const
{
    return int(View()->Selection().second);
}

// The cursor is the selection's moving end, so placing it also clears the selection.
void MessageViewAccessible::setCursorPosition(int position)
{
    View()->Select(position, position);
}

QString MessageViewAccessible::text(int startOffset, int endOffset) const
{
    const qsizetype from = std::clamp<qsizetype>(startOffset, 0, View()->Message().size());
    // A negative end means the end of the message: in ten characters, 4 and -1 give 4 to 10. An
    // end before the start is raised to it and gives an empty text.
    const qsizetype to = endOffset < 0 ? View()->Message().size()
                                       : std::clamp<qsizetype>(endOffset, from, View()->Message().size());
    return View()->Message().mid(from, to - from);
}

// Returns the start and end of the piece that holds offset, clamped to the message first. Lines
// are those on screen, from the view's layout; paragraphs run between line breaks; the other kinds
// are looked for by a boundary finder within one paragraph.
std::pair<qsizetype, qsizetype>
MessageViewAccessible::Around(qsizetype offset, QAccessible::TextBoundaryType boundaryType) const
{
    const QString& message = View()->Message();
    offset = std::clamp<qsizetype>(offset, 0, message.size());
    if (boundaryType == QAccessible::NoBoundary) {
        return {0, message.size()};
    }
    if (boundaryType == QAccessible::LineBoundary) {
        return View()->LineAround(offset);
    }
    const bool paragraph = boundaryType == QAccessible::ParagraphBoundary;
    // Paragraphs are scanned to their real ends. For the other kinds the scan stops kWindow
    // characters away, so a word or sentence that reaches further is reported as ending there.
    const qsizetype lowest = paragraph ? 0 : std::max<qsizetype>(0, offset - kWindow);
    const qsizetype highest = paragraph ? message.size() : std::min(message.size(), offset + kWindow);
    qsizetype from = offset;
    while (from > lowest && !MessageLines::IsLineBreak(message[from - 1].unicode())) {
        --from;
    }
    qsizetype to = offset;
    while (to < highest && !MessageLines::IsLineBreak(message[to].unicode())) {
        ++to;
    }
    if (paragraph) {
        if (to < message.size()) {
            // The paragraph includes its line break, with CR LF as one break of two characters. In
            // "ab", LF, "cd", offset 1 gives 0 to 3 and offset 4 gives 3 to 5.
            to += message[to] == u'\r' && to + 1 < message.size() && message[to + 1] == u'\n' ? 2 : 1;
        }
        return {from, to};
    }
    const QTextBoundaryFinder::BoundaryType type =
        boundaryType == QAccessible::WordBoundary       ? QTextBoundaryFinder::Word
        : boundaryType == QAccessible::SentenceBoundary ? QTextBoundaryFinder::Sentence
                                                        : QTextBoundaryFinder::Grapheme;
    if (offset == to) {
        // At a line break or the end: the piece is that break, or nothing.
        return {offset, std::min(message.size(), offset + (offset < message.size() ? 1 : 0))};
    }
    // The finder sees only the text between from and to, so its positions are shifted by from on
    // the way in and out.
    QTextBoundaryFinder finder(type, QStringView(message).mid(from, to - from));
    finder.setPosition(offset - from);
    const qsizetype before = finder.isAtBoundary() ? offset - from : finder.toPreviousBoundary();
    // The backward search may have moved the finder, so the forward one starts from offset again.
    finder.setPosition(offset - from);
    const qsizetype after = finder.toNextBoundary();
    return {from + std::max<qsizetype>(before, 0), after < 0 ? to : from + after};
}

QString MessageViewAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    const auto [from, to] = Around(offset, boundaryType);
    *startOffset = int(from);
    *endOffset = int(to);
    return View()->Message().mid(from, to - from);
}

QString MessageViewAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    const qsizetype from = Around(offset, boundaryType).first;
    if (from == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // The piece before is the one that holds the character just ahead of the current piece. For
    // paragraphs of "ab", LF, "cd", offset 4 lies in 3 to 5, so offset 2 is looked up and gives 0
    // to 3.
    return textAtOffset(int(from - 1), boundaryType, startOffset, endOffset);
}

QString MessageViewAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    const qsizetype to = Around(offset, boundaryType).second;
    // The current piece is the last one, so the answer is an empty range at the end of the
    // message.
    if (to >= View()->Message().size()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    return textAtOffset(int(to), boundaryType, startOffset, endOffset);
}

int MessageViewAccessible::characterCount() const
{
    return int(View()->Message().size());
}

QRect MessageViewAccessible::characterRect(int offset) const
{
    const QRect rect = View()->CharacterRect(offset);
    // The view answers in viewport coordinates and Qt expects those of the screen. A line break's
    // rectangle has a height but no width, so it is not null and still gets mapped.
    return rect.isNull() ? QRect() : QRect(View()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int MessageViewAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint at = View()->viewport()->mapFromGlobal(point);
    // PositionAt() gives the nearest position even for a point outside the view, so such points
    // are turned away here with -1.
    return View()->viewport()->rect().contains(at) ? int(View()->PositionAt(at)) : -1;
}

void MessageViewAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // Brings the start into view; the end of a longer part may stay below.
    View()->ScrollTo(startIndex);
}

// Reports the whole message as a single run without attributes, whatever the offset, so a reader
// that goes from run to run is done after one call.
QString MessageViewAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace zelvano

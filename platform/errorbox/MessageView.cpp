/*
 * Draws a message by laying out its lines one at a time, on demand. The scroll bar's value is the
 * index of the top line, and painting, hit testing and character rectangles walk down from it,
 * adding up line heights until they reach what they look for. Layout() fills the cache laid_ that
 * they all read. Selection, clipboard and mouse code work in positions of the message, which
 * ToText and ToMessage convert to and from the laid-out text with its added isolation marks.
 * Selection changes end in Select(), which repaints and tells assistive technology, while the
 * scroll range is set anew on each resize.
 */
#include "platform/errorbox/MessageView.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include "platform/errorbox/MessageViewAccessible.h"

namespace zelvano {

namespace {

// Beyond this many laid-out lines the view forgets them all; it shows far fewer at a time.
constexpr std::size_t kLaidLines = 512;

} // namespace

// The message is cut at wrapWidth here, and Layout() wraps each line at the same wrapWidth_ later.
// The widget's own width takes no part in wrapping, so TextSize() can answer before the view has
// been given a size.
MessageView::MessageView(const QString& message, qsizetype isolateFrom, qsizetype isolateTo, int wrapWidth,
                         QWidget* parent)
    : QAbstractScrollArea(parent)
    , lines_(message, isolateFrom, isolateTo, font(), wrapWidth)
    , wrapWidth_(wrapWidth)
{
    // Registers the factory first, so that Qt finds it when asked for this view's accessible
    // interface.
    MessageViewAccessible::Install();
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    // Looks like a message box's label, not like an input field.
    QPalette colours = palette();
    colours.setBrush(QPalette::Base, colours.window());
    colours.setBrush(QPalette::Text, colours.windowText());
    setPalette(colours);
    // The scroll bar counts lines of lines_, not pixels, so one step moves by one line whatever
    // its height.
    verticalScrollBar()->setSingleStep(1);
}

// Defined here and not in the header, because laid_ owns QTextLayout objects and the header only
// forward-declares that type.
MessageView::~MessageView() = default;

// Lays a line out on first use and keeps it by its index. The result depends on the line, the font
// and wrapWidth_ but not on the widget's size, so a resize leaves the cache valid.
const MessageView::Laid& MessageView::Layout(qsizetype line) const
{
    if (const auto found = laid_.find(line); found != laid_.end()) {
        return found->second;
    }
    // Clearing destroys each Laid handed out before, so a caller must be done with one reference,
    // or have copied its height, before it asks for another line.
    if (laid_.size() >= kLaidLines) {
        laid_.clear();
    }
    Laid laid;
    laid.shown = lines_.Shown(line);
    laid.layout = std::make_unique<QTextLayout>(laid.shown.text, font());
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid.layout->setTextOption(option);
    // Keeps the shaped text after endLayout(), which would otherwise drop much of it, since
    // paintEvent() draws the same layout again and again.
    laid.layout->setCacheEnabled(true);
    laid.layout->beginLayout();
    qreal y = 0;
    for (QTextLine row = laid.layout->createLine(); row.isValid(); row = laid.layout->createLine()) {
        row.setLineWidth(wrapWidth_);
        row.setPosition(QPointF(0, y));
        // Whole pixels, as between the lines of the view, so all lines stand equally far apart.
        y += std::ceil(row.height());
    }
    laid.layout->endLayout();
    // A line that shows nothing still takes up the height of the font.
    laid.height = std::max(int(y), fontMetrics().height());
    return laid_.emplace(line, std::move(laid)).first->second;
}

QSize MessageView::TextSize(int maxHeight) const
{
    int height = 0;
    qreal widest = 0;
    bool wrapped = false;
    qsizetype line = 0;
    for (; line < lines_.Count() && height <= maxHeight; ++line) {
        const Laid& laid = Layout(line);
        height += laid.height;
        // Either kind of wrapping counts: a line cut inside its paragraph, or one whose layout
        // needed more than one row.
        wrapped = wrapped || lines_.Cut(line) || laid.layout->lineCount() > 1;
        for (int row = 0; row < laid.layout->lineCount(); ++row) {
            widest = std::max(widest, laid.layout->lineAt(row).naturalTextWidth());
        }
    }
    // Lines not measured may be wider than those that were.
    const bool complete = line == lines_.Count();
    return {wrapped || !complete ? wrapWidth_ : int(std::ceil(widest)), height};
}

qsizetype MessageView::Top() const
{
    return verticalScrollBar()->value();
}

// Finds the first line of the last page by adding up heights from the end, so only the lines at
// the end are laid out. With ten lines of 30 pixels in a view of 100, three fit, top ends at 7 and
// the bar runs from 0 to 7. If everything fits, top reaches 0 and there is nothing to scroll.
void MessageView::UpdateScrollRange()
{
    const int viewHeight = viewport()->height();
    qsizetype top = lines_.Count();
    int used = 0;
    while (top > 0 && used + Layout(top - 1).height <= viewHeight) {
        used += Layout(top - 1).height;
        --top;
    }
    // When the last line alone is higher than the view, top is still Count(), which is no line, so
    // the range ends at the last one.
    const qsizetype last = std::min(top, lines_.Count() - 1);
    verticalScrollBar()->setRange(0, int(last));
    // A page leaves one line of overlap and moves by at least one line: 100 pixels at a font
    // height of 16 give 6 - 1 = 5.
    verticalScrollBar()->setPageStep(std::max(1, viewHeight / fontMetrics().height() - 1));
}

QString MessageView::SelectedText() const
{
    const auto [from, to] = std::minmax(anchor_, cursor_);
    return Message().mid(from, to - from);
}

// The selection may run backwards: anchor_ stays where it began and cursor_ moves, so readers
// order the two themselves. Equal ends mean no selection. This neither scrolls nor touches a
// clipboard.
void MessageView::Select(qsizetype anchor, qsizetype position)
{
    anchor_ = std::clamp<qsizetype>(anchor, 0, Message().size());
    cursor_ = std::clamp<qsizetype>(position, 0, Message().size());
    viewport()->update();
    // The event is built only while assistive technology is in use. Its offsets are positions in
    // the message, as in MessageViewAccessible.
    if (QAccessible::isActive()) {
        const auto [from, to] = std::minmax(anchor_, cursor_);
        QAccessibleTextSelectionEvent selection(this, int(from), int(to));
        selection.setCursorPosition(int(cursor_));
        QAccessible::updateAccessibility(&selection);
    }
}

void MessageView::SelectAll()
{
    Select(0, Message().size());
    SetPrimarySelection();
}

void MessageView::Copy() const
{
    // With nothing selected the clipboard keeps what it holds.
    if (anchor_ != cursor_) {
        QGuiApplication::clipboard()->setText(SelectedText());
    }
}

// Fills the selection clipboard that a middle click pastes from, on platforms that have one. It is
// called once a selection is complete, not from Select(), so a drag does not rewrite that
// clipboard on each move.
void MessageView::SetPrimarySelection() const
{
    if (anchor_ != cursor_ && QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
    }
}

QRect MessageView::CharacterRect(qsizetype position) const
{
    const qsizetype line = lines_.LineOf(position);
    if (line < Top()) {
        return {};
    }
    int y = 0;
    for (qsizetype above = Top(); above < line; ++above) {
        y += Layout(above).height;
        // The lines above already fill the view, so the line starts below its bottom edge.
        if (y >= viewport()->height()) {
            return {};
        }
    }
    const Laid& laid = Layout(line);
    int at = int(laid.shown.ToText(position));
    const QTextLine row = laid.layout->lineForTextPosition(at);
    if (!row.isValid()) {
        return {};
    }
    // cursorToX() may move the position it is given to a valid cursor position, so each edge gets
    // its own copy.
    int trailing = at;
    const qreal leadingX = row.cursorToX(&at, QTextLine::Leading);
    // At the end of a line there is no character to measure, so the rectangle has no width and
    // stands where a caret would.
    const qreal trailingX =
        position < lines_.End(line) ? row.cursorToX(&trailing, QTextLine::Trailing) : leadingX;
    // In right-to-left text the leading edge lies to the right of the trailing one.
    const qreal left = std::min(leadingX, trailingX);
    return QRectF(left, y + row.y(), std::abs(trailingX - leadingX), row.height()).toAlignedRect();
}

qsizetype MessageView::PositionAt(QPoint point) const
{
    if (point.y() < 0) {
        return lines_.Start(Top());
    }
    int y = 0;
    for (qsizetype line = Top(); line < lines_.Count(); ++line) {
        const Laid& laid = Layout(line);
        if (point.y() < y + laid.height) {
            for (int i = 0; i < laid.layout->lineCount(); ++i) {
                const QTextLine row = laid.layout->lineAt(i);
                // The last row also takes points below it, because a line can be higher than its
                // rows.
                if (point.y() < y + row.y() + row.height() || i + 1 == laid.layout->lineCount()) {
                    // Picks the gap between characters nearest to the point, then maps it back so
                    // that an added isolation mark never yields a position outside the message's
                    // own count.
                    return laid.shown.ToMessage(row.xToCursor(point.x(), QTextLine::CursorBetweenCharacters));
                }
            }
        }
        y += laid.height;
    }
    return Message().size();
}

std::pair<qsizetype, qsizetype> MessageView::LineAround(qsizetype position) const
{
    const qsizetype line = lines_.LineOf(std::clamp<qsizetype>(position, 0, Message().size()));
    const Laid& laid = Layout(line);
    // A position within the line break counts as the end of the text, since the break is not laid
    // out.
    const int at = int(laid.shown.ToText(std::min(position, lines_.End(line))));
    for (int i = 0; i < laid.layout->lineCount(); ++i) {
        const QTextLine row = laid.layout->lineAt(i);
        const int end = row.textStart() + row.textLength();
        if (at < end || i + 1 == laid.layout->lineCount()) {
            // The outer edges come from lines_ and not from the layout, so the first row starts
            // exactly at the line and the last one takes in its line break.
            const qsizetype start = i == 0 ? lines_.Start(line) : laid.shown.ToMessage(row.textStart());
            return {start,
                    i + 1 == laid.layout->lineCount() ? lines_.Start(line + 1) : laid.shown.ToMessage(end)};
        }
    }
    return {lines_.Start(line), lines_.Start(line + 1)};
}

void MessageView::ScrollTo(qsizetype position)
{
    const qsizetype line = lines_.LineOf(std::clamp<qsizetype>(position, 0, Message().size()));
    qsizetype top = line;
    int used = Layout(line).height;
    while (top > Top() && used + Layout(top - 1).height <= viewport()->height()) {
        used += Layout(--top).height;
    }
    if (line < Top() || top > Top()) {
        verticalScrollBar()->setValue(int(top));
    }
}

bool MessageView::event(QEvent* event)
{
    // Copying and selecting the text beat the window's shortcuts while it has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll) {
            // Once accepted, the key arrives as an ordinary key press, which keyPressEvent()
            // handles.
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void MessageView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::WindowText));
    const auto [from, to] = std::minmax(anchor_, cursor_);
    int y = 0;
    for (qsizetype line = Top(); line < lines_.Count() && y < viewport()->height(); ++line) {
        const Laid& laid = Layout(line);
        QList<QTextLayout::FormatRange> selections;
        const qsizetype start = std::max(from, laid.shown.start);
        // The selection is clipped to the line's text without its break. For a line at 100 of
        // length 20, a selection from 90 to 110 highlights 100 to 110.
        const qsizetype end = std::min(to, laid.shown.start + laid.shown.length);
        if (start < end) {
            QTextLayout::FormatRange selected;
            selected.start = int(laid.shown.ToText(start));
            selected.length = int(laid.shown.ToText(end)) - selected.start;
            selected.format.setBackground(palette().brush(QPalette::Highlight));
            selected.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections.append(selected);
        }
        laid.layout->draw(&painter, QPointF(0, y), selections);
        y += laid.height;
    }
    // Drawn last, so that no line paints over it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = viewport()->rect();
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void MessageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The last page depends on the viewport's height, so the range is computed after the base
    // class has handled the resize.
    UpdateScrollRange();
}

void MessageView::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The distances are in lines, not pixels, so the view is repainted from the new Top() rather
    // than shifted.
    viewport()->update();
}

void MessageView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::SelectAll) {
        SelectAll();
    } else if (event == QKeySequence::Copy) {
        Copy();
    } else if (event == QKeySequence::MoveToStartOfDocument) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event == QKeySequence::MoveToEndOfDocument) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        // The base class scrolls by arrow and page keys and ignores the rest, which leaves keys
        // such as Escape to the parent window.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void MessageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const qsizetype position = PositionAt(event->position().toPoint());
    selecting_ = true;
    // With Shift the old anchor stays: after a click at 10, a Shift-click at 40 selects 10 to 40.
    Select(event->modifiers().testFlag(Qt::ShiftModifier) ? anchor_ : position, position);
}

void MessageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !event->buttons().testFlag(Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // Scrolls one line per move event while the pointer is outside, and before PositionAt() runs,
    // which reads the new top line.
    if (at.y() < 0) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (at.y() >= viewport()->height()) {
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    Select(anchor_, PositionAt(at));
}

void MessageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (selecting_ && event->button() == Qt::LeftButton) {
        selecting_ = false;
        SetPrimarySelection();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void MessageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    // The word under the pointer, within its line.
    const qsizetype position = PositionAt(event->position().toPoint());
    const qsizetype line = lines_.LineOf(position);
    const qsizetype start = lines_.Start(line);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word,
                              QStringView(Message()).mid(start, lines_.End(line) - start));
    // The finder counts from the start of the line. In "foo bar" starting at 100, a click at 105
    // is 5 there, and the word from 4 to 7 selects 104 to 107.
    words.setPosition(position - start);
    const qsizetype from = words.isAtBoundary() ? words.position() : words.toPreviousBoundary();
    // toPreviousBoundary() has moved the finder, so it is set back before looking forward. Either
    // search returns -1 where there is no boundary, and the line's own start or end is used then.
    words.setPosition(position - start);
    const qsizetype to = words.toNextBoundary();
    // The release that follows a double click must not count as the end of a drag, nor a move
    // before it extend the word.
    selecting_ = false;
    Select(start + std::max<qsizetype>(from, 0), to < 0 ? lines_.End(line) : start + to);
    SetPrimarySelection();
}

void MessageView::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("&Kopieren"), this, &MessageView::Copy);
    copy->setShortcut(QKeySequence::Copy);
    // Decided once, when the menu opens.
    copy->setEnabled(anchor_ != cursor_);
    menu->addSeparator();
    QAction* all = menu->addAction(QStringLiteral("Alles auswählen"), this, &MessageView::SelectAll);
    all->setShortcut(QKeySequence::SelectAll);
    menu->popup(event->globalPos());
}

void MessageView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void MessageView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

} // namespace zelvano

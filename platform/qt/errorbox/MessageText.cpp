// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/errorbox/MessageText.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QMimeData>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/qt/accessibility/Accessibility.h"
#include "platform/qt/errorbox/MessageTextAccessible.h"
#include "platform/qt/errorbox/SpokenMessage.h"
#include "platform/qt/text/LineBreak.h"

namespace zelvano {

namespace {

constexpr char16_t kLri = u'\u2066';
constexpr char16_t kRli = u'\u2067';
constexpr char16_t kFsi = u'\u2068';
constexpr char16_t kPdi = u'\u2069';

// The text the view shows for source: a paragraph per line, and the part from quoteStart to quoteEnd isolated
// on each of its lines. Appends to sourceAt where each position of it stands in source, and to added whether
// it is an isolation mark of the view's own.
QString Shown(QStringView source, qsizetype quoteStart, qsizetype quoteEnd, std::vector<qsizetype>& sourceAt,
              std::vector<bool>& added)
{
    QString shown;
    // Text that shows source from at on character for character, or stands in for what starts at at.
    const auto show = [&](QStringView text, qsizetype at, bool standIn) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            sourceAt.push_back(standIn ? at : at + i);
            added.push_back(standIn && text[i] != u'\n');
        }
        shown.append(text);
    };
    // The quote's direction from its first strong character outside isolates of its own, for every line of
    // it; an isolate per line would take each line's own.
    const QChar isolate(source.sliced(quoteStart, quoteEnd - quoteStart).isRightToLeft() ? kRli : kLri);
    const auto showLine = [&](qsizetype from, qsizetype to) {
        const qsizetype start = std::clamp(quoteStart, from, to);
        const qsizetype end = std::clamp(quoteEnd, from, to);
        show(source.sliced(from, start - from), from, false);
        if (start < end) {
            // A PDI of the quote's own that no isolate of its own opened would end ours early: each gets an
            // isolate of ours to end. Isolates it leaves open are closed, and with them every embedding and
            // override inside.
            qsizetype open = 0;
            qsizetype unmatched = 0;
            for (const QChar c : source.sliced(start, end - start)) {
                if (c == kLri || c == kRli || c == kFsi) {
                    ++open;
                } else if (c == kPdi) {
                    open > 0 ? --open : ++unmatched;
                }
            }
            show(QString(1 + unmatched, isolate), start, true);
            show(source.sliced(start, end - start), start, false);
            show(QString(1 + open, QChar(kPdi)), end, true);
        }
        show(source.sliced(end, to - end), end, false);
    };
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (IsLineBreak(source[i].unicode())) {
            showLine(lineStart, i);
            show(u"\n", i, true);
            if (source.sliced(i).startsWith(u"\r\n")) {
                ++i;
            }
            lineStart = i + 1;
        }
    }
    showLine(lineStart, source.size());
    sourceAt.push_back(source.size());
    // Not shown as themselves: a NUL, which ends a screen reader's text, and the document's two frame marks.
    shown.replace(QChar(u'\0'), QChar(u'\u2400'));
    shown.replace(QChar(0xFDD0), QChar::ReplacementCharacter);
    shown.replace(QChar(0xFDD1), QChar::ReplacementCharacter);
    return shown;
}

} // namespace

MessageText::MessageText(const QString& message, qsizetype quoteStart, qsizetype quoteEnd, QWidget* parent)
    : QPlainTextEdit(parent)
    , message_(message)
{
    std::tie(head_, tail_) =
        message.size() > kShownWholeUpTo ? SpokenCut(message) : std::pair{message.size(), message.size()};
    const QString gap =
        head_ < tail_ ? SpokenGap(QStringView(message).sliced(head_, tail_ - head_)) : QString();
    gapEnd_ = head_ + gap.size();
    // In the source; a quote that ends in the gap ends with it.
    const auto toSource = [this](qsizetype at) {
        return at <= head_ ? at : std::max(at - tail_, qsizetype(0)) + gapEnd_;
    };
    const qsizetype start = toSource(quoteStart);
    const QString source = message.first(head_) + gap + message.sliced(tail_);
    std::vector<bool> added;
    const QString shown = Shown(source, start, std::max(start, toSource(quoteEnd)), sourceAt_, added);
    // Read as shown but for the isolation marks, and each line break as the message has it.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (added[i]) {
            continue;
        }
        const qsizetype at = sourceAt_[i];
        const bool lineBreak = shown[i] == u'\n' && IsLineBreak(source[at].unicode());
        const QStringView read =
            lineBreak ? QStringView(source).sliced(at, source.sliced(at).startsWith(u"\r\n") ? 2 : 1)
                      : QStringView(shown).sliced(i, 1);
        readText_.append(read);
        readAt_.insert(readAt_.end(), read.size(), int(i));
    }
    readAt_.push_back(int(shown.size()));

    // Before the view's first accessibility event, or Qt keeps its own interface, which reads the marks.
    GiveInterface(staticMetaObject.className(), [](QObject* view) -> QAccessibleInterface* {
        return new MessageTextAccessible(static_cast<MessageText*>(view));
    });
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setPlainText(shown);
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    document()->setDefaultTextOption(option);
    // Looks like a message box's label, not like an input field.
    QPalette colours = palette();
    colours.setBrush(QPalette::Base, colours.window());
    colours.setBrush(QPalette::Text, colours.windowText());
    setPalette(colours);
}

qsizetype MessageText::MessageAt(int position, bool roundUp) const
{
    const auto last = qsizetype(sourceAt_.size()) - 1;
    const qsizetype at = sourceAt_[std::clamp(qsizetype(position), qsizetype(0), last)];
    // From the source to the message; inside the gap, to the start or the end of what it leaves out.
    if (at <= head_) {
        return at;
    }
    if (at >= gapEnd_) {
        return at - gapEnd_ + tail_;
    }
    return roundUp ? tail_ : head_;
}

int MessageText::ReadOffset(int position) const
{
    return int(std::lower_bound(readAt_.cbegin(), readAt_.cend(), position) - readAt_.cbegin());
}

int MessageText::ShownPosition(int offset) const
{
    return readAt_[std::clamp(offset, 0, int(readAt_.size()) - 1)];
}

QString MessageText::MessagePart(int from, int to) const
{
    const qsizetype start = MessageAt(std::min(from, to), false);
    const qsizetype end = MessageAt(std::max(from, to), true);
    return message_.mid(start, end - start);
}

QSize MessageText::TextSize(int width, int maxHeight)
{
    resize(width + 2 * frameWidth(), height());
    // A hidden widget hears of its size only once shown; the text is laid out at its width now. The view
    // places its viewport on its own resize, and lays the text out on the viewport's.
    QResizeEvent resized(size(), QSize());
    QCoreApplication::sendEvent(this, &resized);
    QResizeEvent viewportResized(viewport()->size(), QSize());
    QCoreApplication::sendEvent(viewport(), &viewportResized);
    const QAbstractTextDocumentLayout* layout = document()->documentLayout();
    qreal height = 0;
    qreal widest = 0;
    bool wrapped = false;
    QTextBlock block = document()->firstBlock();
    for (; block.isValid() && height <= maxHeight; block = block.next()) {
        height += layout->blockBoundingRect(block).height();
        const QTextLayout* lines = block.layout();
        wrapped = wrapped || lines->lineCount() > 1;
        for (int i = 0; i < lines->lineCount(); ++i) {
            widest = std::max(widest, lines->lineAt(i).naturalTextWidth());
        }
    }
    // Lines not measured may be wider than those that were. Qt's view scrolls unless it shows the margin on
    // every side and a pixel more than its lines.
    const qreal margin = document()->documentMargin();
    return {wrapped || block.isValid() ? width : int(std::ceil(widest + 2 * margin)),
            int(std::ceil(height + margin)) + 1};
}

QMimeData* MessageText::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(MessagePart(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

} // namespace zelvano

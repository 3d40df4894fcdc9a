#include "platform/errorbox/MessageText.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QMimeData>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextLayout>

#include "platform/errorbox/CodePoint.h"
#include "platform/errorbox/LineBreak.h"
#include "platform/errorbox/SpokenMessage.h"

namespace zelvano {

namespace {

constexpr char16_t kLri = u'\u2066';
constexpr char16_t kRli = u'\u2067';
constexpr char16_t kFsi = u'\u2068';
constexpr char16_t kPdi = u'\u2069';

// The direction an isolate of text takes, as LRI or RLI from its first strong character outside isolates
// of its own; 0 if it has none. An isolate per line would take each line's own.
char16_t IsolateFor(QStringView text)
{
    qsizetype nested = 0;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c == kLri || c == kRli || c == kFsi) {
            ++nested;
        } else if (c == kPdi && nested > 0) {
            --nested;
        } else if (nested == 0) {
            const QChar::Direction direction = QChar::direction(c);
            if (direction == QChar::DirL) {
                return kLri;
            }
            if (direction == QChar::DirR || direction == QChar::DirAL) {
                return kRli;
            }
        }
    }
    return 0;
}

} // namespace

MessageText::MessageText(const QString& message, qsizetype quoteStart, qsizetype quoteEnd, QWidget* parent)
    : QPlainTextEdit(parent)
    , message_(message)
    , quoteStart_(quoteStart)
    , quoteEnd_(std::max(quoteStart, quoteEnd))
{
    // A long message shows its start, the gap and its end.
    auto [head, tail] = message.size() > kWholeUpTo
                            ? SpokenMessage::Cut(message)
                            : std::pair<qsizetype, qsizetype>{message.size(), message.size()};
    const QString gap =
        head < tail ? SpokenMessage::Gap(QStringView(message).sliced(head, tail - head)) : QString();
    const QStringView quote = QStringView(message).sliced(quoteStart_, quoteEnd_ - quoteStart_);
    isolate_ = IsolateFor(quote.first(std::clamp<qsizetype>(head - quoteStart_, 0, quote.size())));
    const qsizetype quotedTail = std::max(tail, quoteStart_);
    if (isolate_ == 0 && quotedTail < quoteEnd_) {
        isolate_ = IsolateFor(QStringView(message).sliced(quotedTail, quoteEnd_ - quotedTail));
    }
    if (isolate_ == 0) {
        isolate_ = kLri;
    }

    // Each line break of the message ends a paragraph of the view.
    QString shown;
    std::vector<Stretch> line;
    const auto cutIntoLines = [&](qsizetype from, qsizetype to) {
        qsizetype start = from;
        for (qsizetype i = from; i < to; ++i) {
            if (!IsLineBreak(message.at(i).unicode())) {
                continue;
            }
            if (i > start) {
                line.push_back({start, i - start, false});
            }
            ShowLine(shown, line, gap);
            line.clear();
            const qsizetype length =
                message.at(i) == u'\r' && i + 1 < to && message.at(i + 1) == u'\n' ? 2 : 1;
            Show(shown, QStringView(u"\n"), i, length);
            i += length - 1;
            start = i + 1;
        }
        if (to > start) {
            line.push_back({start, to - start, false});
        }
    };
    cutIntoLines(0, head);
    if (head < tail) {
        line.push_back({head, tail - head, true});
        cutIntoLines(tail, message_.size());
    }
    ShowLine(shown, line, gap);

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

void MessageText::Show(QString& shown, QStringView text, qsizetype at, qsizetype length)
{
    const auto shownAt = int(shown.size());
    shown.append(text);
    // What the view cannot show as itself: a NUL, at which a screen reader's text would end, and the two
    // characters that the document takes for frame boundaries.
    for (auto i = qsizetype(shownAt); i < shown.size(); ++i) {
        const char16_t c = shown[i].unicode();
        if (c == 0) {
            shown[i] = QChar(u'\u2400');
        } else if (c == 0xFDD0 || c == 0xFDD1) {
            shown[i] = QChar::ReplacementCharacter;
        }
    }
    const auto shownLength = int(text.size());
    if (!pieces_.empty() && shownLength == length) {
        Piece& last = pieces_.back();
        if (last.shownLength == last.length && last.at + last.length == at) {
            last.shownLength += shownLength;
            last.length += length;
            return;
        }
    }
    pieces_.push_back({shownAt, shownLength, at, length});
}

void MessageText::ShowLine(QString& shown, const std::vector<Stretch>& line, const QString& gap)
{
    // The line's stretches split where the quote starts and ends.
    std::vector<Stretch> parts;
    for (const Stretch& stretch : line) {
        const qsizetype end = stretch.at + stretch.length;
        if (stretch.gap) {
            parts.push_back(stretch);
            continue;
        }
        const qsizetype cuts[] = {stretch.at, std::clamp(quoteStart_, stretch.at, end),
                                  std::clamp(quoteEnd_, stretch.at, end), end};
        for (int i = 0; i < 3; ++i) {
            if (cuts[i + 1] > cuts[i]) {
                parts.push_back({cuts[i], cuts[i + 1] - cuts[i], false});
            }
        }
    }
    const auto quoted = [this](const Stretch& part) {
        return part.at < quoteEnd_ && part.at + part.length > quoteStart_;
    };
    // A PDI of the quote's own that no isolate of its own opened would end ours early: each gets an isolate
    // of ours to end. Isolates it leaves open are closed, and with them every embedding and override inside.
    qsizetype open = 0;
    qsizetype unmatched = 0;
    for (const Stretch& part : parts) {
        if (part.gap || !quoted(part)) {
            continue;
        }
        for (const QChar c : QStringView(message_).sliced(part.at, part.length)) {
            if (c == kLri || c == kRli || c == kFsi) {
                ++open;
            } else if (c == kPdi && open > 0) {
                --open;
            } else if (c == kPdi) {
                ++unmatched;
            }
        }
    }
    bool isolating = false;
    qsizetype end = 0;
    for (const Stretch& part : parts) {
        if (quoted(part) != isolating) {
            isolating = !isolating;
            Show(shown, isolating ? QString(1 + unmatched, QChar(isolate_)) : QString(1 + open, QChar(kPdi)),
                 part.at, 0);
        }
        Show(shown, part.gap ? QStringView(gap) : QStringView(message_).sliced(part.at, part.length), part.at,
             part.length);
        end = part.at + part.length;
    }
    if (isolating) {
        Show(shown, QString(1 + open, QChar(kPdi)), end, 0);
    }
}

qsizetype MessageText::MessageAt(int position, bool roundUp) const
{
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), position,
                                        [](int at, const Piece& piece) { return at < piece.shownAt; });
    if (after == pieces_.begin()) {
        return 0;
    }
    const Piece& piece = *(after - 1);
    const int offset = position - piece.shownAt;
    if (offset >= piece.shownLength) {
        return piece.at + piece.length;
    }
    if (piece.shownLength == piece.length) {
        return piece.at + offset;
    }
    return roundUp && offset > 0 ? piece.at + piece.length : piece.at;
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
    // Lines not measured may be wider than those that were. Qt's view scrolls unless it shows the margin
    // on every side and a pixel more than its lines.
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

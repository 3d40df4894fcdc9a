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
// of its own; LRI if it has none. An isolate per line would take each line's own.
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
    return kLri;
}

} // namespace

MessageText::MessageText(const QString& message, qsizetype quoteStart, qsizetype quoteEnd, QWidget* parent)
    : QPlainTextEdit(parent)
    , message_(message)
    , source_(message)
{
    std::tie(head_, tail_) =
        message.size() > kWholeUpTo ? SpokenMessage::Cut(message) : std::pair{message.size(), message.size()};
    gapEnd_ = head_;
    if (head_ < tail_) {
        const QString gap = SpokenMessage::Gap(QStringView(message).sliced(head_, tail_ - head_));
        source_ = message.first(head_) + gap + message.sliced(tail_);
        gapEnd_ = head_ + gap.size();
    }
    // In the source; a quote that ends in the gap ends with it.
    const auto toSource = [this](qsizetype at) {
        return at <= head_ ? at : std::max(at - tail_, qsizetype(0)) + gapEnd_;
    };
    quoteStart_ = toSource(quoteStart);
    quoteEnd_ = std::max(quoteStart_, toSource(quoteEnd));
    isolate_ = IsolateFor(QStringView(source_).sliced(quoteStart_, quoteEnd_ - quoteStart_));

    // Each line break of the message ends a paragraph of the view.
    QString shown;
    qsizetype start = 0;
    for (qsizetype i = 0; i < source_.size(); ++i) {
        if (IsLineBreak(source_.at(i).unicode())) {
            ShowLine(shown, start, i);
            const qsizetype length = source_.sliced(i).startsWith(QLatin1String("\r\n")) ? 2 : 1;
            Show(shown, u"\n", i, length);
            i += length - 1;
            start = i + 1;
        }
    }
    ShowLine(shown, start, source_.size());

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
        const char16_t c = shown.at(i).unicode();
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

void MessageText::ShowLine(QString& shown, qsizetype from, qsizetype to)
{
    const qsizetype start = std::clamp(quoteStart_, from, to);
    const qsizetype end = std::clamp(quoteEnd_, from, to);
    const QStringView source(source_);
    Show(shown, source.sliced(from, start - from), from, start - from);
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
        Show(shown, QString(1 + unmatched, QChar(isolate_)), start, 0);
        Show(shown, source.sliced(start, end - start), start, end - start);
        Show(shown, QString(1 + open, QChar(kPdi)), end, 0);
    }
    Show(shown, source.sliced(end, to - end), end, to - end);
}

qsizetype MessageText::MessageAt(int position, bool roundUp) const
{
    const auto after = std::upper_bound(pieces_.begin(), pieces_.end(), position,
                                        [](int at, const Piece& piece) { return at < piece.shownAt; });
    qsizetype at = 0;
    if (after != pieces_.begin()) {
        const Piece& piece = *(after - 1);
        const int offset = position - piece.shownAt;
        if (offset >= piece.shownLength || (roundUp && offset > 0 && piece.shownLength != piece.length)) {
            at = piece.at + piece.length;
        } else {
            at = piece.at + (piece.shownLength == piece.length ? offset : 0);
        }
    }
    // From the source to the message.
    if (at <= head_) {
        return at;
    }
    if (at >= gapEnd_) {
        return at - gapEnd_ + tail_;
    }
    return roundUp ? tail_ : head_;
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

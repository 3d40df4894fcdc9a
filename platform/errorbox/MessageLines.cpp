#include "platform/errorbox/MessageLines.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <QTextOption>

namespace zelvano {

namespace {

constexpr char16_t kLri = u'\u2066';
constexpr char16_t kRli = u'\u2067';
constexpr char16_t kFsi = u'\u2068';
constexpr char16_t kPdi = u'\u2069';

// The direction an isolate of text takes, as that of its first strong character outside isolates of its
// own; left to right if it has none. An isolate per line would take each line's own.
char16_t IsolateFor(QStringView text)
{
    qsizetype nested = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        }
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

// Whether the text breaks its line after the character at i (CR LF is one break, after the LF).
bool BreaksAfter(const QString& text, qsizetype i)
{
    return MessageLines::IsLineBreak(text[i].unicode()) &&
           !(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
}

// The last grapheme boundary after start and at or before i, or i where a single grapheme runs longer.
qsizetype GraphemeBoundaryBefore(const QString& text, qsizetype start, qsizetype i)
{
    const char16_t before = text[i - 1].unicode();
    const char16_t at = text[i].unicode();
    // Below the combining marks every character is a grapheme of its own, but for CR LF.
    if (before < 0x300 && at < 0x300 && !(before == u'\r' && at == u'\n')) {
        return i;
    }
    // Context enough for every grapheme but pathological ones, which may then be split.
    const qsizetype from = std::max(start, i - 64);
    const qsizetype to = std::min(text.size(), i + 2);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, QStringView(text).mid(from, to - from));
    graphemes.setPosition(i - from);
    if (graphemes.isAtBoundary()) {
        return i;
    }
    const qsizetype previous = graphemes.toPreviousBoundary();
    return previous > 0 ? from + previous : i;
}

} // namespace

bool MessageLines::IsLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u0085' || c == u'\u2028' ||
           c == u'\u2029';
}

qsizetype MessageLines::Display::ToText(qsizetype position) const
{
    if (position <= from) {
        return position - start;
    }
    if (position <= to) {
        return position - start + opening;
    }
    return position - start + opening + closing;
}

qsizetype MessageLines::Display::ToMessage(qsizetype position) const
{
    const qsizetype beforeOpening = from - start;
    const qsizetype beforeClosing = to - start + opening;
    if (position <= beforeOpening) {
        return start + position;
    }
    if (position < beforeOpening + opening) {
        return from;
    }
    if (position <= beforeClosing) {
        return start + position - opening;
    }
    if (position < beforeClosing + closing) {
        return to;
    }
    return std::min(start + position - opening - closing, start + length);
}

MessageLines::MessageLines(const QString& message, qsizetype isolateFrom, qsizetype isolateTo,
                           const QFont& font, qreal width)
    : message_(message)
    , isolateFrom_(isolateFrom)
    , isolateTo_(std::max(isolateFrom, isolateTo))
    , isolate_(IsolateFor(QStringView(message).mid(isolateFrom_, isolateTo_ - isolateFrom_)))
{
    // Advances are measured once per character; laying the text out is what takes the time.
    const QFontMetricsF metrics(font);
    std::vector<float> basic(0x10000, -1.0F);
    QHash<char32_t, qreal> supplementary;
    const qreal tab = QTextOption().tabStopDistance();
    const QChar* text = message.constData();
    const qsizetype length = message.size();
    const auto advance = [&](qsizetype i, qsizetype& units) -> qreal {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < length && text[i + 1].isLowSurrogate()) {
            units = 2;
            const char32_t code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            auto found = supplementary.find(code);
            if (found == supplementary.end()) {
                found = supplementary.insert(code, metrics.horizontalAdvance(QString(text + i, 2)));
            }
            return *found;
        }
        units = 1;
        if (c == u'\t') {
            return tab;
        }
        float& known = basic[c];
        if (known < 0) {
            known = float(metrics.horizontalAdvance(QChar(c)));
        }
        return known;
    };

    starts_.push_back(0);
    QTextBoundaryFinder opportunities(QTextBoundaryFinder::Line, message);
    qsizetype nextOpportunity = opportunities.toNextBoundary();
    qsizetype start = 0;
    qsizetype lastOpportunity = -1; // after start
    qreal used = 0;
    qsizetype i = 0;
    while (i < length) {
        qsizetype units = 1;
        const qreal needed = advance(i, units);
        // Blanks at the end of a line hang past its end, as in Qt's own layout.
        const bool overflows = used + needed > width && text[i] != u' ';
        if (i > start && (overflows || i + units - start > kMaxLength)) {
            start = lastOpportunity > start ? lastOpportunity : GraphemeBoundaryBefore(message, start, i);
            starts_.push_back(start);
            lastOpportunity = -1;
            used = 0;
            for (qsizetype j = start; j < i;) {
                qsizetype u = 1;
                used += advance(j, u);
                j += u;
            }
            continue;
        }
        used += needed;
        const bool breaks = BreaksAfter(message, i + units - 1);
        i += units;
        while (nextOpportunity >= 0 && nextOpportunity < i) {
            nextOpportunity = opportunities.toNextBoundary();
        }
        if (breaks) {
            starts_.push_back(i);
            start = i;
            lastOpportunity = -1;
            used = 0;
        } else if (nextOpportunity == i) {
            lastOpportunity = i;
        }
    }
}

qsizetype MessageLines::Start(qsizetype line) const
{
    return line < Count() ? starts_[std::size_t(line)] : message_.size();
}

qsizetype MessageLines::End(qsizetype line) const
{
    const qsizetype start = Start(line);
    qsizetype end = Start(line + 1);
    if (end > start && IsLineBreak(message_[end - 1].unicode())) {
        --end;
        if (end > start && message_[end] == u'\n' && message_[end - 1] == u'\r') {
            --end;
        }
    }
    return end;
}

bool MessageLines::Cut(qsizetype line) const
{
    return line + 1 < Count() && End(line) == Start(line + 1);
}

qsizetype MessageLines::LineOf(qsizetype position) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return qsizetype(after - starts_.begin()) - 1;
}

MessageLines::Display MessageLines::Shown(qsizetype line) const
{
    Display shown;
    shown.start = Start(line);
    shown.length = End(line) - shown.start;
    const QStringView part = QStringView(message_).mid(shown.start, shown.length);
    shown.from = std::clamp(isolateFrom_, shown.start, shown.start + shown.length);
    shown.to = std::clamp(isolateTo_, shown.start, shown.start + shown.length);
    if (shown.from == shown.to) {
        shown.text = part.toString();
        return shown;
    }
    // A PDI of the text's own that no isolate of its own opened would end ours early: each gets an
    // isolate of ours to end. Isolates it leaves open are closed, and with them every embedding and
    // override inside.
    qsizetype open = 0;
    qsizetype unmatched = 0;
    const QStringView isolated = QStringView(message_).mid(shown.from, shown.to - shown.from);
    for (const QChar c : isolated) {
        if (c == kLri || c == kRli || c == kFsi) {
            ++open;
        } else if (c == kPdi && open > 0) {
            --open;
        } else if (c == kPdi) {
            ++unmatched;
        }
    }
    shown.opening = 1 + unmatched;
    shown.closing = 1 + open;
    shown.text.reserve(part.size() + shown.opening + shown.closing);
    shown.text.append(part.left(shown.from - shown.start));
    shown.text.append(QString(shown.opening, QChar(isolate_)));
    shown.text.append(isolated);
    shown.text.append(QString(shown.closing, kPdi));
    shown.text.append(part.mid(shown.to - shown.start));
    return shown;
}

} // namespace zelvano

#pragma once

#include <vector>

#include <QFont>
#include <QString>

namespace zelvano {

// A message cut into lines that each about fill a given width, found in one pass over the text without
// laying it out, so that a view can lay out just the lines it shows; and what each line shows.
class MessageLines {
public:
    // What one line shows: its part of the message without its line break, laid out left to right, with
    // the isolated part of it between LRI or RLI, as the whole isolated part's first strong character
    // would have it, and PDI, and every isolate that part opens closed before that PDI. Embeddings and
    // overrides end with the line.
    struct Display {
        QString text;
        qsizetype start = 0;   // where the line starts in the message
        qsizetype from = 0;    // the isolated part of the line in the message; from == to for none
        qsizetype to = 0;      //
        qsizetype opening = 0; // characters added before the isolated part
        qsizetype closing = 0; // characters added after it
        qsizetype length = 0;  // the line's length in the message, without its line break

        // Returns the position in text of position in the message (start .. start + length).
        [[nodiscard]] qsizetype ToText(qsizetype position) const;
        // Returns the position in the message of position in text.
        [[nodiscard]] qsizetype ToMessage(qsizetype position) const;
    };

    // Cuts message into lines at its line breaks and wherever the text grows wider than width in font:
    // at the last line-break opportunity, or in a run without any between two graphemes. A line never
    // holds more than kMaxLength characters, so a text that draws nothing still makes short lines.
    // isolateFrom .. isolateTo (from == to for none) is the part Shown isolates. Does not fail.
    MessageLines(const QString& message, qsizetype isolateFrom, qsizetype isolateTo, const QFont& font,
                 qreal width);

    static constexpr qsizetype kMaxLength = 400;

    // Returns whether a line ends after c: LF, CR, VT, FF, NEL, LS or PS.
    static bool IsLineBreak(char16_t c);

    // Returns the message, exactly as given.
    [[nodiscard]] const QString& Message() const { return message_; }
    // Returns the number of lines, at least 1.
    [[nodiscard]] qsizetype Count() const { return qsizetype(starts_.size()); }
    // Returns where line starts in the message; Start(Count()) is the message's length.
    [[nodiscard]] qsizetype Start(qsizetype line) const;
    // Returns where the text of line ends in the message: before its line break, if it has one.
    [[nodiscard]] qsizetype End(qsizetype line) const;
    // Returns whether line ends inside a paragraph of the message rather than at a line break or the end.
    [[nodiscard]] bool Cut(qsizetype line) const;
    // Returns the line that holds position (0 .. length); a position within a line break is its line's.
    [[nodiscard]] qsizetype LineOf(qsizetype position) const;
    // Returns what line shows.
    [[nodiscard]] Display Shown(qsizetype line) const;

private:
    QString message_;
    qsizetype isolateFrom_;
    qsizetype isolateTo_;
    char16_t isolate_; // LRI or RLI
    std::vector<qsizetype> starts_;
};

} // namespace zelvano

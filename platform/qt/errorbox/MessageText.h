#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <vector>

#include <QPlainTextEdit>
#include <QString>

namespace zelvano {

// The error box's message on a read-only stock text view that looks like a message box's label: left to
// right, whole up to kShownWholeUpTo characters, else in its spoken short form (SpokenMessage), its quoted
// text isolated. Selecting and copying give the message's own characters, whatever the view shows for them.
class MessageText : public QPlainTextEdit {
    Q_OBJECT

public:
    // Shows message with the part from quoteStart to quoteEnd (none if equal) isolated. Does not fail.
    MessageText(const QString& message, qsizetype quoteStart, qsizetype quoteEnd, QWidget* parent = nullptr);

    // Returns the message, exactly as given.
    [[nodiscard]] const QString& Message() const { return message_; }
    // Returns the part of the message shown from position from to position to: all of what a line break, an
    // isolation mark or the short form's gap stands for that the range touches.
    [[nodiscard]] QString MessagePart(int from, int to) const;
    // Returns the text a screen reader reads: as shown, without the view's own isolation marks, each line
    // break as the message has it; a copy of it gives the message's own characters.
    [[nodiscard]] const QString& ReadText() const { return readText_; }
    // Returns the offset in ReadText() of the view's position: of the first character read at or after it.
    [[nodiscard]] int ReadOffset(int position) const;
    // Returns the view's position of ReadText()'s offset, clamped to the text.
    [[nodiscard]] int ShownPosition(int offset) const;
    // Lays the text out width pixels wide and returns the size it needs: as wide as its longest line where
    // nothing wraps, else width; as tall as its lines, or any height above maxHeight once it passes that.
    [[nodiscard]] QSize TextSize(int width, int maxHeight);

    static constexpr qsizetype kShownWholeUpTo = 10000;

protected:
    [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;

private:
    [[nodiscard]] qsizetype MessageAt(int position, bool roundUp) const;

    QString message_;
    // The view shows the source: the message, or its start, the gap and its end.
    qsizetype head_;                  // the source's start, as long in the message
    qsizetype gapEnd_;                // where the source's end starts
    qsizetype tail_;                  // where the end starts in the message
    std::vector<qsizetype> sourceAt_; // where each position of the view's text stands in the source
    QString readText_;
    std::vector<int> readAt_; // the view's position of each character of readText_, and of its end
};

} // namespace zelvano

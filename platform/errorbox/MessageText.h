#pragma once

#include <vector>

#include <QPlainTextEdit>
#include <QString>

namespace zelvano {

// The error box's message on a read-only stock text view that looks like a message box's label: shown
// left to right, whole up to kWholeUpTo characters and a longer one in its spoken short form
// (SpokenMessage), with its quoted text isolated from the sentence around it. Selecting and copying give
// the message's own characters, whatever the view shows in their place.
class MessageText : public QPlainTextEdit {
    Q_OBJECT

public:
    // Shows message with the part from quoteStart to quoteEnd (none where they are equal) isolated. Does
    // not fail.
    MessageText(const QString& message, qsizetype quoteStart, qsizetype quoteEnd, QWidget* parent = nullptr);

    // Returns the message, exactly as given.
    [[nodiscard]] const QString& Message() const { return message_; }
    // Returns the part of the message that the view shows from position from to position to, exactly: all
    // of what a line break, an isolation mark or the short form's gap stands for that the range touches.
    [[nodiscard]] QString MessagePart(int from, int to) const;
    // Lays the text out width pixels wide and returns the size it needs: as wide as its longest line where
    // nothing wraps, else width; as tall as its lines, measuring no further than maxHeight, above which it
    // may return any height greater than maxHeight.
    [[nodiscard]] QSize TextSize(int width, int maxHeight);

    static constexpr qsizetype kWholeUpTo = 10000;

protected:
    [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;

private:
    // A stretch of the view's text and the part of the source it stands for; of the same length where it
    // shows that part character for character.
    struct Piece {
        int shownAt;
        int shownLength;
        qsizetype at;
        qsizetype length;
    };

    void Show(QString& shown, QStringView text, qsizetype at, qsizetype length);
    void ShowLine(QString& shown, qsizetype from, qsizetype to);
    [[nodiscard]] qsizetype MessageAt(int position, bool roundUp) const;

    QString message_;
    // What the view shows before the line breaks, isolation and stand-ins: the message, or its start, the
    // gap and its end.
    QString source_;
    qsizetype head_;   // the source's start, as long in the message
    qsizetype gapEnd_; // where the source's end starts
    qsizetype tail_;   // where the end starts in the message
    qsizetype quoteStart_;
    qsizetype quoteEnd_;
    char16_t isolate_; // LRI or RLI
    std::vector<Piece> pieces_;
};

} // namespace zelvano

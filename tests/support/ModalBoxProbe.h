#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "tests/support/UnexpectedBoxGuard.h"

class QWidget;

namespace zelvano {

// Watches for modal windows while it lives; notes what each one shows and
// dismisses it through its OK button as soon as it has been shown, so code
// that runs a modal loop returns by itself.
class ModalBoxProbe : public QObject {
public:
    struct Box {
        QString caption;
        QStringList texts;         // the labels' texts and the whole message, as copying gives it
        bool mouseGrabbed = false; // some widget still held the mouse
    };

    ModalBoxProbe();
    ~ModalBoxProbe() override;

    // Returns the boxes seen so far, oldest first.
    [[nodiscard]] const QList<Box>& Boxes() const { return boxes_; }

    // Forgets the boxes seen so far.
    void Clear() { boxes_.clear(); }

    // Returns what the shown box shows.
    [[nodiscard]] static Box Describe(const QWidget* box);

    // Closes the box through its OK button, else as Escape would.
    static void Dismiss(QWidget* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UnexpectedBoxGuard::Expecting expecting_;
    QList<Box> boxes_;
};

} // namespace zelvano

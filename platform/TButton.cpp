/*
 * Brings mouse and keyboard clicks through the one clicked signal to OnClick, and turns arrow keys
 * into focus moves.
 */
#include "platform/TButton.h"

#include <QKeyEvent>

#include "platform/TApplication.h"

namespace zelvano {

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Tested at each click, so OnClick may be assigned or cleared after construction.
        if (OnClick) {
            Application->Dispatch([this] { OnClick(this); });
        }
    });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Outside a dialog Qt's button lets Enter pass.
        if ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
            // Emits clicked, so Enter takes the same path to OnClick as the mouse.
            click();
            return;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace zelvano

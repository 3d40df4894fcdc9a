#include "platform/controls/TButton.h"

#include <QKeyEvent>

#include "platform/controls/TApplication.h"

namespace zelvano {

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
{
    // Qt makes buttons in dialogs default buttons on focus; this one never is.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (OnClick) {
            Application->Dispatch([this] { OnClick(this); });
        }
    });
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    // Outside a dialog Qt's button lets Enter pass; its arrow keys already move the focus.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/ButtonPeer.h"

#include <QKeyEvent>

#include "platform/common/ExceptionBoundary.h"
#include "platform/qt/controls/FormPeer.h"

namespace zelvano {

ButtonPeer::ButtonPeer(QWidget* parent)
    : QPushButton(parent)
{
    // Qt makes buttons in dialogs default buttons on focus; this one never is.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &ButtonPeer::Click);
}

void ButtonPeer::Click()
{
    const auto click = [this] { CallHandler(control_.OnClick, control_); };
    // The focus stays on the button, so a screen reader would not hear the results; its window tells them.
    if (auto* form = qobject_cast<FormPeer*>(window())) {
        form->RunTellingResults(click);
    } else {
        click();
    }
}

void ButtonPeer::keyPressEvent(QKeyEvent* event)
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

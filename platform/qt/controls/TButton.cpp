// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/TButton.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLabel>

#include "platform/common/ExceptionBoundary.h"
#include "platform/qt/accessibility/Accessibility.h"
#include "platform/qt/controls/TApplication.h"
#include "platform/qt/controls/TEdit.h"

namespace zelvano {

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
{
    // Qt makes buttons in dialogs default buttons on focus; this one never is.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &TButton::Click);
}

void TButton::Click()
{
    if (!OnClick) {
        return;
    }
    // The focus stays on the button, so a screen reader would not hear the results: the fields the handler
    // sets are told, in their order in the window.
    const QList<TEdit*> fields = window()->findChildren<TEdit*>();
    QList<const TEdit*> set;
    QList<QMetaObject::Connection> watches;
    for (const TEdit* field : fields) {
        watches += connect(field, &TEdit::TextSet, this, [&set, field] { set += field; });
    }
    const auto message = RunGuarded([this] { OnClick(this); });
    for (const QMetaObject::Connection& watch : watches) {
        disconnect(watch);
    }
    if (message) {
        TApplication::ShowException(*message);
        return;
    }
    QStringList told;
    const auto labels = window()->findChildren<QLabel*>();
    for (const TEdit* field : fields) {
        if (set.contains(field)) {
            const auto label = std::find_if(labels.cbegin(), labels.cend(),
                                            [field](const QLabel* l) { return l->buddy() == field; });
            told +=
                (label != labels.cend() ? (*label)->text() + QLatin1Char(' ') : QString()) + field->text();
        }
    }
    if (!told.isEmpty()) {
        Accessibility::Announce(*window(), told.join(QStringLiteral(", ")));
    }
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

#include "platform/Announcement.h"

#include <QAccessible>
#include <QWidget>

#include "platform/AccessibleRole.h"

namespace zelvano {

void Announcement::Say(QWidget& window, const QString& text)
{
    if (!QAccessible::isActive()) {
        return;
    }
    const QString name = QStringLiteral("announcement");
    auto* note = window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (note == nullptr) {
        note = new QWidget;
        AccessibleRole::Give(*note, QAccessible::Notification);
        note->setObjectName(name);
        note->setFocusPolicy(Qt::NoFocus);
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setParent(&window);
        note->setGeometry(0, 0, 0, 0);
    }
    // Qt's accessibility bridge (6.4) sends a changed name without the name itself, which screen readers
    // cannot present; an object that appears they read afresh.
    note->hide();
    note->setAccessibleName(text);
    note->show();
}

} // namespace zelvano

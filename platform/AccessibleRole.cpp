#include "platform/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace zelvano {

namespace {

constexpr const char* kRoleProperty = "zelvanoAccessibleRole";

// Qt asks it for every class of every object it makes an accessible interface for, most derived class
// first; it answers only for the widgets given a role and leaves the rest to Qt.
QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
{
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    const QVariant role = object->property(kRoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void AccessibleRole::Give(QWidget& widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

} // namespace zelvano

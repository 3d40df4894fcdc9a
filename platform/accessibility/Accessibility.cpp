#include "platform/accessibility/Accessibility.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QVariant>
#include <QWidget>

namespace zelvano {

namespace {

constexpr const char* kRoleProperty = "zelvanoAccessibleRole";

using Create = QAccessibleInterface* (*)(QObject*);

QHash<QString, Create>& CreatorsByClass()
{
    static QHash<QString, Create> creators;
    return creators;
}

// Qt asks it for every class of every object it makes an accessible interface for, most derived class
// first; it answers only for the widgets given a role and the classes given an interface, and leaves the
// rest to Qt.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    const QVariant role = object->property(kRoleProperty);
    if (role.isValid() && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     static_cast<QAccessible::Role>(role.toInt()));
    }
    const Create create = CreatorsByClass().value(className);
    return create != nullptr ? create(object) : nullptr;
}

void InstallFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace

void Accessibility::GiveRole(QWidget& widget, QAccessible::Role role)
{
    InstallFactory();
    widget.setProperty(kRoleProperty, static_cast<int>(role));
}

void Accessibility::GiveInterface(const char* className, QAccessibleInterface* (*create)(QObject* object))
{
    InstallFactory();
    CreatorsByClass().insert(QString::fromLatin1(className), create);
}

void Accessibility::Announce(QWidget& window, const QString& text)
{
    if (!QAccessible::isActive()) {
        return;
    }
    const QString name = QStringLiteral("announcement");
    auto* note = window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    if (note == nullptr) {
        note = new QWidget;
        GiveRole(*note, QAccessible::Notification);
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

#include "tests/support/ModalBoxProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include "platform/qt/errorbox/MessageText.h"

namespace zelvano {

ModalBoxProbe::ModalBoxProbe()
{
    qApp->installEventFilter(this);
}

ModalBoxProbe::~ModalBoxProbe()
{
    qApp->removeEventFilter(this);
}

bool ModalBoxProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            boxes_.append(Describe(widget));
            // Dismissed from the box's own loop, once it runs.
            QPointer<QWidget> box(widget);
            QTimer::singleShot(0, widget, [box] {
                if (box != nullptr) {
                    Dismiss(box);
                }
            });
        }
    }
    return false;
}

ModalBoxProbe::Box ModalBoxProbe::Describe(const QWidget* box)
{
    Box seen;
    seen.caption = box->windowTitle();
    seen.mouseGrabbed = QWidget::mouseGrabber() != nullptr;
    for (const QWidget* child : box->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            seen.texts.append(label->text());
        } else if (const auto* message = qobject_cast<const MessageText*>(child)) {
            seen.texts.append(message->Message());
        }
    }
    seen.texts.removeAll(QString());
    return seen;
}

void ModalBoxProbe::Dismiss(QWidget* box)
{
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK")) {
            button->click();
            return;
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(box)) {
        dialog->reject();
    } else {
        box->close();
    }
}

} // namespace zelvano

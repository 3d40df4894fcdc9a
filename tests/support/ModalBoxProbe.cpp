#include "tests/support/ModalBoxProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include "platform/errorbox/MessageView.h"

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
            Note(widget);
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

void ModalBoxProbe::Note(QWidget* box)
{
    Box seen;
    seen.caption = box->windowTitle();
    seen.mouseGrabbed = QWidget::mouseGrabber() != nullptr;
    for (const QWidget* child : box->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            seen.texts.append(rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                   : label->text());
        } else if (const auto* messageView = qobject_cast<const MessageView*>(child)) {
            seen.texts.append(messageView->Message());
        } else if (const auto* textEdit = qobject_cast<const QTextEdit*>(child)) {
            seen.texts.append(textEdit->toPlainText());
        } else if (const auto* plainTextEdit = qobject_cast<const QPlainTextEdit*>(child)) {
            seen.texts.append(plainTextEdit->toPlainText());
        } else if (const auto* lineEdit = qobject_cast<const QLineEdit*>(child)) {
            seen.texts.append(lineEdit->text());
        }
    }
    seen.texts.removeAll(QString());
    boxes_.append(seen);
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

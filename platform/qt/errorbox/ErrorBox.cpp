// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/errorbox/ErrorBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QWindow>

#include "platform/qt/accessibility/Accessibility.h"
#include "platform/qt/errorbox/InvisibleCharacters.h"
#include "platform/qt/errorbox/MessageText.h"
#include "platform/qt/errorbox/SpokenMessage.h"

namespace zelvano {

void ShowErrorBox(const QString& caption, const QString& message, ErrorBoxFocus focus)
{
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QScreen* screen =
        activeWindow != nullptr ? activeWindow->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();

    // A parent makes Qt centre the box over it; the pointer guards against the parent taking the box along.
    const QPointer<QDialog> box = new QDialog(activeWindow);
    // Announced like the desktop's message boxes: as an alert, with the message as its description.
    GiveRole(*box, QAccessible::AlertMessage);
    box->setAccessibleDescription(SpokenMessage(message));
    box->setWindowTitle(caption);
    box->setWindowModality(Qt::ApplicationModal);
    // A message box's title bar: it closes, but is neither minimized nor maximized.
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    QStyle* style = box->style();
    const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    auto* icon = new QLabel(box);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box)
                        .pixmap(QSize(iconSize, iconSize), box->devicePixelRatio()));

    // The width a message box wraps at. The quote is isolated so that its direction cannot scramble the rest.
    const int wrapWidth = qMin(available.width() / 2, 500);
    // Relies on the engine's sentence (conversion/NumberText.cpp): ' starts it, the last "' " ends the quote.
    const qsizetype quoteEnd = message.startsWith(u'\'') ? qMax(message.lastIndexOf(u"' "), qsizetype(0)) : 0;
    const qsizetype quoteStart = quoteEnd > 0 ? 1 : 0;
    auto* view = new MessageText(message, quoteStart, quoteEnd, box);
    view->setObjectName(QStringLiteral("message"));

    // What the quoted text holds but does not show, named under it: an invalid text cannot pass for valid.
    QLabel* hidden = nullptr;
    const QString invisible =
        DescribeInvisibleCharacters(QStringView(message).mid(quoteStart, quoteEnd - quoteStart));
    if (!invisible.isEmpty()) {
        hidden =
            new QLabel(QStringLiteral("Der zitierte Text enthält unsichtbare oder verwechselbare Zeichen: ") +
                           invisible + QLatin1Char('.'),
                       box);
        hidden->setObjectName(QStringLiteral("invisible"));
        hidden->setTextFormat(Qt::PlainText);
        hidden->setWordWrap(true);
        hidden->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    auto* buttons = new QDialogButtonBox(box);
    buttons->setCenterButtons(style->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, box) != 0);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    // The copy keys on OK, or on the box where it has the focus, copy the whole message, as on the desktop's
    // message boxes.
    QWidget* focused = focus == ErrorBoxFocus::OnOk ? static_cast<QWidget*>(ok) : box.data();
    auto* copy = new QShortcut(QKeySequence::Copy, focused);
    copy->setContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QShortcut::activated, focused,
                     [message] { QGuiApplication::clipboard()->setText(message); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);

    auto* layout = new QGridLayout(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(view, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    if (hidden != nullptr) {
        layout->addWidget(hidden, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    }
    layout->addWidget(buttons, 2, 0, 1, 2);

    // A text that wrapped fills the wrap width, another is as wide as its longest line, as in a message box;
    // the view is as wide as the text, so never scrolls sideways. Measuring lays out only what fits.
    QSize viewSize = view->TextSize(wrapWidth, available.height());
    view->setFixedSize(viewSize.width(), 0);
    if (hidden != nullptr) {
        const int hiddenWidth = qMin(wrapWidth, hidden->fontMetrics().horizontalAdvance(hidden->text()) + 1);
        hidden->setFixedSize(hiddenWidth, hidden->heightForWidth(hiddenWidth));
    }
    // All but the text, and a title bar as on the window the box is centred over, so the box surely fits.
    const int frameHeight = activeWindow == nullptr
                                ? 0
                                : activeWindow->frameGeometry().height() - activeWindow->geometry().height();
    const int maxViewHeight = available.height() - frameHeight - box->sizeHint().height();
    if (viewSize.height() > maxViewHeight) {
        view->setFrameShape(QFrame::StyledPanel);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        viewSize.rwidth() += view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth();
        viewSize.setHeight(qMax(maxViewHeight, 0));
    }
    view->setFixedSize(viewSize);

    // Openbox offers to minimize any dialog whatever its hints say; minimized, the modal box would hide the
    // program until its window is activated again, so it comes straight back. Its window is watched once
    // shown: Qt 6.4's winId() on a window makes every child of its parent native, for good.
    focused->setFocus();
    box->show();
    QObject::connect(box->windowHandle(), &QWindow::windowStateChanged, box, [&box](Qt::WindowState state) {
        if (state == Qt::WindowMinimized) {
            QMetaObject::invokeMethod(box, &QWidget::showNormal, Qt::QueuedConnection);
        }
    });
    box->exec();
    delete box;

    // A window system with no window manager of its own (Qt's offscreen) leaves no window active once the box
    // has gone. Activated, the window gives the focus back to the control that had it.
    if (activeWindow != nullptr) {
        activeWindow->activateWindow();
    }
}

} // namespace zelvano

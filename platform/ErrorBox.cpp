#include "platform/ErrorBox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>

#include "platform/AccessibleRole.h"
#include "platform/CopyShortcut.h"
#include "platform/SpokenMessage.h"

namespace zelvano {

namespace {

// Qt's word wrap, when a line holds no break opportunity, rescans the rest of the unbreakable run for
// every line it makes, so a long number would take tens of seconds to lay out. Such a text is broken
// anywhere.
bool HasLongUnbreakableRun(const QString& text)
{
    constexpr qsizetype kLongRun = 1000;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongRun) {
            return true;
        }
    }
    return false;
}

// A read-only text view instead of a label: it lays the text out once and paints only what is visible,
// where a label measures the whole text again and again, and it brings selection, copying and scrolling.
QTextEdit* CreateMessageView(const QString& message, int wrapWidth, QWidget* parent)
{
    auto* view = new QTextEdit(parent);
    view->setObjectName(QStringLiteral("message"));
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setFrameShape(QFrame::NoFrame);
    // Looks like a message box's label, not like an input field.
    QPalette palette = view->palette();
    palette.setBrush(QPalette::Base, palette.window());
    palette.setBrush(QPalette::Text, palette.windowText());
    view->setPalette(palette);
    // The wrap width does not follow the viewport, so resizing never lays the text out again.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    view->setLineWrapColumnOrWidth(wrapWidth);
    view->setWordWrapMode(HasLongUnbreakableRun(message) ? QTextOption::WrapAnywhere
                                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
    view->document()->setDocumentMargin(0);
    view->document()->setUndoRedoEnabled(false);
    view->setPlainText(message);
    return view;
}

// Whether the layout broke any paragraph into more than one line.
bool Wrapped(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() > 1) {
            return true;
        }
    }
    return false;
}

// The height the window manager adds to a window, judged from the window the box is centred over.
int FrameHeight(const QWidget* window)
{
    return window == nullptr ? 0 : window->frameGeometry().height() - window->geometry().height();
}

} // namespace

void ErrorBox::Show(const QString& caption, const QString& message)
{
    const QPointer<QWidget> activeWindow = QApplication::activeWindow();
    const QPointer<QWidget> focusWidget = QApplication::focusWidget();
    const QScreen* screen =
        activeWindow != nullptr ? activeWindow->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();

    // A parent window makes Qt centre the box over it; the pointer guards against the parent taking the
    // box with it should it close while the box is open.
    const QPointer<QDialog> box = new QDialog(activeWindow);
    // Announced like the desktop's message boxes: as an alert, with the message as its description.
    AccessibleRole::Give(*box, QAccessible::AlertMessage);
    box->setAccessibleDescription(SpokenMessage::Of(message));
    box->setWindowTitle(caption);
    box->setWindowModality(Qt::ApplicationModal);

    QStyle* style = box->style();
    const int iconSize = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    auto* icon = new QLabel(box);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box)
                        .pixmap(QSize(iconSize, iconSize), box->devicePixelRatio()));

    // The width a message box wraps its text at.
    const int wrapWidth = qMin(available.width() / 2, 500);
    QTextEdit* view = CreateMessageView(message, wrapWidth, box);

    auto* buttons = new QDialogButtonBox(box);
    buttons->setCenterButtons(style->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, box) != 0);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    CopyShortcut::Attach(*ok, message);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);

    auto* layout = new QGridLayout(box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(view, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);

    // Measuring forces the layout of the text. A text that wrapped fills the wrap width; one that did not
    // gets a box just as wide as its longest line, as a message box does. Either way the text is exactly
    // as wide as the view, so it never scrolls sideways.
    QTextDocument* document = view->document();
    int viewWidth = wrapWidth;
    if (!Wrapped(*document)) {
        viewWidth = qCeil(document->idealWidth());
        view->setLineWrapColumnOrWidth(viewWidth);
    }
    int viewHeight = qCeil(document->size().height());
    view->setFixedSize(viewWidth, 0);
    // Everything but the text, the icon's height included, so the box surely fits.
    const int maxViewHeight = available.height() - FrameHeight(activeWindow) - box->sizeHint().height();
    if (viewHeight > maxViewHeight) {
        view->setFrameShape(QFrame::StyledPanel);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        viewWidth += view->verticalScrollBar()->sizeHint().width() + 2 * view->frameWidth();
        viewHeight = qMax(maxViewHeight, 0);
    }
    view->setFixedSize(viewWidth, viewHeight);

    ok->setFocus();
    box->exec();
    delete box;

    if (activeWindow != nullptr) {
        activeWindow->activateWindow();
    }
    if (focusWidget != nullptr) {
        focusWidget->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace zelvano

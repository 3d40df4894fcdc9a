#pragma once

#include <QString>

class QWidget;

namespace zelvano {

// The copy keys on a control that has no text of its own to copy, as on the OK button of a message box,
// which copies the whole message.
class CopyShortcut {
public:
    CopyShortcut() = delete;

    // Makes the platform's copy keys (Ctrl+C, Ctrl+Insert) put text on the clipboard while widget has the
    // focus, for as long as widget lives. Does not fail.
    static void Attach(QWidget& widget, const QString& text);
};

} // namespace zelvano

#pragma once

#include <QString>

namespace zelvano {

// The modal box in which the application reports an error to the user.
class ErrorBox {
public:
    // Shows message as plain text, complete and selectable, under caption with the error icon and one OK
    // button, modal over the application and centred over the active window on its screen; a text too
    // long for the screen scrolls, and one of any length shows at once. The text runs left to right; a
    // message that begins with an apostrophe quotes a text up to its last apostrophe before a blank, which
    // is shown isolated from the sentence around it and whose unseen characters are named under it.
    // Copying gives back the message exactly. Returns when the user dismisses the box, with the window
    // that was active active again and the focus back on the widget that had it. Does not fail.
    // Screen readers announce it as an alert with the message, a very long one in short (SpokenMessage);
    // Ctrl+C on OK copies the whole message.
    static void Show(const QString& caption, const QString& message);
};

} // namespace zelvano

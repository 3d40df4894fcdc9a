#pragma once

#include <QString>

namespace zelvano {

// The modal box in which the application reports an error to the user.
class ErrorBox {
public:
    // Shows message as plain text, selectable, under caption with the error icon and one OK button, modal
    // over the application and centred over the active window on its screen, with a title bar that offers
    // only to close it; a text too long for the screen scrolls. Up to MessageText::kWholeUpTo characters
    // the message shows whole, a longer one in the short form a screen reader hears (SpokenMessage), so
    // that it shows at once. The text runs left to right; a message that begins with an apostrophe quotes
    // a text up to its last apostrophe before a blank, which is shown isolated from the sentence around it
    // and whose unseen characters are named under it. Copying gives back the message exactly, Ctrl+C on
    // OK the whole of it. Returns when the user dismisses the box, with the window that was active active
    // again and the focus back on the widget that had it. Does not fail. Screen readers announce it as an
    // alert with the message as SpokenMessage gives it.
    static void Show(const QString& caption, const QString& message);
};

} // namespace zelvano

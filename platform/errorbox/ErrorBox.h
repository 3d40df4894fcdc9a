#pragma once

#include <QString>

namespace zelvano {

// The modal box in which the application reports an error to the user.
class ErrorBox {
public:
    // Shows message as plain text, left to right and selectable, under caption with the error icon and one OK
    // button, modal over the application, centred over the active window and scrolling where too tall for its
    // screen, with a title bar that offers only to close it: whole up to MessageText::kWholeUpTo characters,
    // else in the short form a screen reader hears (SpokenMessage). A message that begins with an apostrophe
    // quotes a text up to its last apostrophe before a blank, shown isolated from the sentence and with its
    // unseen characters named under it. Copying gives the message exactly, Ctrl+C on OK the whole of it.
    // Returns once dismissed, with the active window and the focus back where they were. Does not fail.
    // Screen readers announce it as an alert with the message as SpokenMessage gives it.
    static void Show(const QString& caption, const QString& message);
};

} // namespace zelvano

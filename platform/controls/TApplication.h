#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/TForm.h"
#include "platform/controls/TObject.h"

namespace zelvano {

class ApplicationPeer;
class TApplication;

// The program's resources as its platform stores them (the icon MAINICON); each side of the layer defines it.
struct TResources;

// The application object while it exists, else nullptr.
extern TApplication* Application;

// The one application object: it brings the platform up, owns the forms, runs the message loop until the main
// form closes, and shows every error that leaves one of the program's handlers in the error box, after which
// the loop carries on.
class TApplication : public TObject {
public:
    // Takes main()'s arguments (argc must outlive the object) and the program's resources, brings the
    // platform up in German and becomes the one global Application. Where no window can be opened (Linux),
    // ends the program with exit code 1 and one German line on stderr saying why.
    explicit TApplication(int& argc, char** argv, const TResources& resources);

    // Destroys the forms, then takes the platform down.
    ~TApplication() override;

    // Does nothing: the program installs no initialization hook.
    void Initialize() {}

    // Creates a hidden Form into reference, owned by the application; the first one is the main form. Throws
    // what Form's constructor throws, reference then unchanged.
    template <class Form> void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Shows the main form as the program's start-up request asks (maximized, minimized without activation,
    // else normally) and handles messages until it is closed. Returns at once where no form was created.
    void Run();

    // Returns the title (UTF-8): the executable's file name up to its first ".", its first character
    // unchanged and every later letter lowered ("ZAHLEN.EXE" gives "Zahlen"). It is the error box's caption.
    [[nodiscard]] std::string Title() const;

private:
    friend class ApplicationPeer;

    std::unique_ptr<ApplicationPeer> peer_;
    // After the platform, so that the forms go before it does.
    std::vector<std::unique_ptr<TForm>> forms_;
};

} // namespace zelvano

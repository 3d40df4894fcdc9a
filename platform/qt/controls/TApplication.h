#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "platform/qt/controls/TForm.h"

namespace zelvano {

class TApplication;

// The application object while it exists, else nullptr.
extern TApplication* Application;

// What the program's resource file gives the application object.
struct TResources {
    // The icon MAINICON as an XPM array, or nullptr.
    const char* const* MainIcon = nullptr;
};

// The one application object: owns the forms, runs the event loop, reports every error leaving a handler.
class TApplication : public QApplication {
public:
    // Takes main()'s arguments (argc must outlive the object) and the program's resources; brings Qt up in
    // German as the one global Application. Where no window can be opened, ends as StartupEnvironment says.
    explicit TApplication(int& argc, char** argv, const TResources& resources = {});

    // Destroys the forms, as members, before Qt goes down.
    ~TApplication() override { Application = nullptr; }

    // Does nothing: the program installs no initialization hook.
    void Initialize() {}

    // Creates a hidden Form, owned by the application, into reference; the first one is the main form.
    template <class Form> void CreateForm(Form*& reference)
    {
        auto form = std::make_unique<Form>();
        reference = form.get();
        forms_.push_back(std::move(form));
    }

    // Shows the main form and handles events until it is closed.
    void Run();

    // Returns the form created first, or nullptr before any.
    [[nodiscard]] TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Returns the error boxes' caption: TitleFromFileName of the executable.
    [[nodiscard]] const QString& Title() const { return title_; }

    // Returns path's file name up to its first ".", later letters lowered: "/x/ZAHLEN.EXE" gives "Zahlen".
    [[nodiscard]] static QString TitleFromFileName(const QString& path);

    // Shows message (UTF-8) in the error box under the title, a mouse grab or popup ended first; returns once
    // the box is dismissed.
    static void ShowException(const std::string& message);

private:
    QTranslator qtTranslator_;
    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

} // namespace zelvano

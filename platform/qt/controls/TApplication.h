#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "platform/common/TFormList.h"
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
class TApplication : public QApplication, public TFormList<TForm> {
public:
    // Takes main()'s arguments (argc must outlive the object) and the program's resources; brings Qt up in
    // German as the one global Application. Where no window can be opened, ends as StartupEnvironment says.
    explicit TApplication(int& argc, char** argv, const TResources& resources = {});

    // Destroys the forms, as a later base, before Qt goes down.
    ~TApplication() override { Application = nullptr; }

    // Shows the main form and handles events until it is closed.
    void Run();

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
};

} // namespace zelvano

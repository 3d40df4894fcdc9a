#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QString>
#include <QTranslator>

#include "platform/controls/TApplication.h"
#include "platform/qt/controls/TResources.h"

namespace zelvano {

class FormPeer;

// The Qt application behind TApplication: Qt brought up in German, the title kept as the application name.
class ApplicationPeer : public QApplication {
public:
    // Takes main()'s arguments (argc must outlive the object) and the program's resources; where no window
    // can be opened, ends as StartupEnvironment says.
    ApplicationPeer(int& argc, char** argv, const TResources& resources);

    // Returns the peer of application.
    [[nodiscard]] static ApplicationPeer& Of(TApplication& application) { return *application.peer_; }

    // Shows form as the command line asks, with the title as its task bar entry's, and handles events until
    // it is closed.
    void Run(FormPeer& form);

private:
    QTranslator qtTranslator_;
};

} // namespace zelvano

// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/ApplicationPeer.h"

#include <cstdio>

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>

#include "platform/qt/accessibility/Accessibility.h"
#include "platform/qt/accessibility/UpdateFilter.h"
#include "platform/qt/controls/FormPeer.h"
#include "platform/qt/startup/ApplicationTitle.h"
#include "platform/qt/startup/ShowRequest.h"
#include "platform/qt/startup/StartupEnvironment.h"
#include "platform/qt/startup/TaskBarEntry.h"

namespace zelvano {

ApplicationPeer::ApplicationPeer(int& argc, char** argv, const TResources& resources)
    : QApplication(StartupEnvironment::Prepare(argc, argv), argv)
{
    StartupEnvironment::Confirm();
    // The one place of the title. WM_CLASS is the title, which the desktop entry names; Wayland matches the
    // entry by its file name.
    setApplicationName(QString::fromStdString(ApplicationTitle()));
    setDesktopFileName(QStringLiteral(ZELVANO_APP_ID));
    // The program speaks German whatever the desktop's language, and so must Qt's own menus and buttons; the
    // locale is what assistive tools read as the application's language (Qt's bridge, 6.4, answers it).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (qtTranslator_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&qtTranslator_);
    }
    // Without the design font, a face of its narrow metrics: in fontconfig's default sans 32 digits overflow.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    if (resources.MainIcon != nullptr) {
        setWindowIcon(QIcon(QPixmap(resources.MainIcon)));
    }
    // A screen reader works through every report before the next key's; it gets only those it can use.
    InstallUpdateFilter();
    GiveStockInterfaces();
}

void ApplicationPeer::Run(FormPeer& form)
{
    // Without any font each character is an empty box and Qt says nothing; the first frame measures it.
    if (!QFontMetrics(form.font()).inFont(QLatin1Char('0'))) {
        std::fprintf(stderr,
                     "%s: Keine brauchbare Schrift gefunden (fontconfig nennt keine, die Ziffern enthält); "
                     "alle Zeichen erscheinen als leere Kästchen.\n",
                     QFileInfo(arguments().value(0)).fileName().toLocal8Bit().constData());
    }
    SetTaskBarTitle(form, applicationName());
    form.Show(StartupShowRequest(arguments()));
    // Qt ends the loop when the last window closes: the main form, as the error box is modal.
    exec();
}

} // namespace zelvano

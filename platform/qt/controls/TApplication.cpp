// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/controls/TApplication.h"

#include <cstdio>

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>

#include "platform/qt/accessibility/UpdateFilter.h"
#include "platform/qt/errorbox/ErrorBox.h"
#include "platform/qt/startup/StartupEnvironment.h"
#include "platform/qt/startup/StartupRequest.h"
#include "platform/qt/startup/TaskBarEntry.h"

namespace zelvano {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv, const TResources& resources)
    : QApplication(StartupEnvironment::Prepare(argc, argv), argv)
    , title_(TitleFromFileName(applicationFilePath()))
{
    StartupEnvironment::Confirm();
    // WM_CLASS is the title, which the desktop entry names; Wayland matches the entry by its file name.
    setApplicationName(title_);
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
    UpdateFilter::Install();
    Application = this;
}

void TApplication::Run()
{
    if (TForm* form = MainForm()) {
        // Without any font each character is an empty box and Qt says nothing; the first frame measures it.
        if (!QFontMetrics(form->font()).inFont(QLatin1Char('0'))) {
            std::fprintf(
                stderr,
                "%s: Keine brauchbare Schrift gefunden (fontconfig nennt keine, die Ziffern enthält); "
                "alle Zeichen erscheinen als leere Kästchen.\n",
                QFileInfo(arguments().value(0)).fileName().toLocal8Bit().constData());
        }
        TaskBarEntry::SetTitle(*form, Title());
        StartupRequest(arguments()).Show(*form);
    }
    // Qt ends the loop when the last window closes: the main form, as the error box is modal.
    exec();
}

QString TApplication::TitleFromFileName(const QString& path)
{
    const QString stem = QFileInfo(path).baseName();
    return stem.left(1) + stem.mid(1).toLower();
}

void TApplication::ShowException(const std::string& message)
{
    // A press that started a grab or a popup must not stay half-done behind the modal box.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    if (QWidget* popup = activePopupWidget()) {
        popup->close();
    }
    ErrorBox::Show(applicationName(), QString::fromStdString(message));
}

} // namespace zelvano

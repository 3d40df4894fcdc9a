// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/TApplication.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include "platform/common/ExceptionBoundary.h"
#include "platform/qt/controls/ApplicationPeer.h"
#include "platform/qt/controls/FormPeer.h"
#include "platform/qt/errorbox/ErrorBox.h"

namespace zelvano {

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv, const TResources& resources)
    : peer_(std::make_unique<ApplicationPeer>(argc, argv, resources))
{
    Application = this;
}

TApplication::~TApplication()
{
    Application = nullptr;
}

void TApplication::Run()
{
    if (!forms_.empty()) {
        peer_->Run(FormPeer::Of(*forms_.front()));
    }
}

std::string TApplication::Title() const
{
    return QCoreApplication::applicationName().toStdString();
}

void ShowException(const std::string& message) noexcept
{
    // A press that started a grab or a popup must not stay half-done behind the modal box.
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    try {
        ShowErrorBox(QString::fromStdString(Application != nullptr ? Application->Title() : std::string()),
                     QString::fromStdString(message));
    } catch (...) {
        // Without the memory for the box's texts there is nothing to show; the loop goes on.
    }
}

} // namespace zelvano

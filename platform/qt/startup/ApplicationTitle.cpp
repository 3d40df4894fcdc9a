// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/startup/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/common/ApplicationTitle.h"

namespace zelvano {

std::string LowerCase(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

std::string TitleFromPath(const QString& path)
{
    return TitleFromFileName(QFileInfo(path).fileName().toStdString(), &LowerCase);
}

std::string ApplicationTitle()
{
    return TitleFromPath(QCoreApplication::applicationFilePath());
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/ApplicationTitle.h"

#include <algorithm>

namespace zelvano {

std::string TitleFromFileName(std::string_view fileName, std::string (*lower)(std::string_view))
{
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    if (stem.empty()) {
        return {};
    }
    // The first character is its lead byte and the continuation bytes (10xxxxxx) after it.
    const auto rest = std::find_if(stem.begin() + 1, stem.end(),
                                   [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    const auto first = static_cast<std::size_t>(rest - stem.begin());
    return std::string(stem.substr(0, first)) + lower(stem.substr(first));
}

} // namespace zelvano

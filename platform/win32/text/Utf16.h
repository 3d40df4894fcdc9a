#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <string_view>

namespace zelvano {

// Returns text (UTF-16 as the wide Windows functions give it) in UTF-8. A lone surrogate, which a paste can
// bring, becomes the three bytes that UTF-8's pattern gives its code (as WTF-8 does), so ToUtf16 restores
// it exactly; everything else is plain UTF-8.
[[nodiscard]] std::string ToUtf8(std::wstring_view text);

// Returns text (UTF-8, or ToUtf8's form of a lone surrogate) in UTF-16. Each byte sequence that is neither
// becomes one U+FFFD per maximal part, as UTF-8 decoders commonly do.
[[nodiscard]] std::wstring ToUtf16(std::string_view text);

} // namespace zelvano

#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversion/Exception.h"

namespace zelvano {

// Raised when a text is no valid integer; the message quotes the text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

} // namespace zelvano

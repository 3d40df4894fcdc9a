#pragma once

#include "conversion/Exception.h"

namespace zelvano {

// Raised when a text is no valid integer; the message quotes the text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

} // namespace zelvano

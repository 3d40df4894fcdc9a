// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/common/ExceptionBoundary.h"

#include <exception>

#include "conversion/Exception.h"

namespace zelvano {

void CallHandler(const TNotifyEvent& handler, TObject& sender) noexcept
{
    if (!handler) {
        return;
    }
    if (const auto message = RunGuarded([&] { handler(&sender); })) {
        ShowException(*message);
    }
}

std::optional<std::string> RunGuarded(const std::function<void()>& handler) noexcept
{
    try {
        handler();
        return std::nullopt;
    } catch (const Exception& error) {
        return WithFullStop(error.Message());
    } catch (const std::exception& error) {
        return WithFullStop(error.what());
    } catch (...) {
        return WithFullStop("Unbekannter Fehler");
    }
}

std::string WithFullStop(std::string message)
{
    // A message is a sentence. One that ends in a stop, a blank, a line break or other punctuation below "."
    // already has its end; UTF-8's lead and trail bytes are all above it, as the characters they make are.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

} // namespace zelvano

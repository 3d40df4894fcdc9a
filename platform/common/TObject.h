#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>

namespace zelvano {

// The base of every control the window code is handed: what an event names as its sender.
class TObject {
public:
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

protected:
    TObject() = default;
};

// An event handler; sender is the control the event happened to. It may throw: the layer shows the error.
using TNotifyEvent = std::function<void(TObject* sender)>;

} // namespace zelvano

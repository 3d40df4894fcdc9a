#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>

namespace zelvano {

// The base of every object the window code is handed: what an event names as its sender.
class TObject {
public:
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

protected:
    TObject() = default;
};

// An event handler; sender is the object the event happened to. What it throws goes no further than the
// layer, which shows the error in the error box and carries on.
using TNotifyEvent = std::function<void(TObject* sender)>;

} // namespace zelvano

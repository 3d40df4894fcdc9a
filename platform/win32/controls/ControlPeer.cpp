// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/ControlPeer.h"

#include <system_error>

#include "platform/win32/text/Utf16.h"

namespace zelvano {

namespace {

// The window property by which a control's window names its peer.
constexpr wchar_t kPeerProperty[] = L"Zelvano.ControlPeer";

} // namespace

ControlPeer::ControlPeer(HWND parent, const ControlLayout& layout, int id, const wchar_t* windowClass,
                         DWORD style, DWORD exStyle)
    : layout_(layout)
{
    const DWORD tabStop = layout.tabOrder == kNoTabStop ? 0 : WS_TABSTOP;
    handle_ = CreateWindowExW(exStyle, windowClass, ToUtf16(layout.text).c_str(),
                              WS_CHILD | WS_VISIBLE | tabStop | style, layout.left, layout.top, layout.width,
                              layout.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    if (handle_ == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), layout.name);
    }
    SetPropW(handle_, kPeerProperty, this);
}

ControlPeer::~ControlPeer()
{
    RemovePropW(handle_, kPeerProperty);
}

ControlPeer* ControlPeer::OfWindow(HWND window)
{
    return window != nullptr ? static_cast<ControlPeer*>(GetPropW(window, kPeerProperty)) : nullptr;
}

RECT ControlPeer::Bounds(int numerator, int denominator, HFONT /*font*/) const
{
    const auto scale = [&](int value) { return MulDiv(value, numerator, denominator); };
    return RECT{scale(layout_.left), scale(layout_.top), scale(layout_.left + layout_.width),
                scale(layout_.top + layout_.height)};
}

} // namespace zelvano

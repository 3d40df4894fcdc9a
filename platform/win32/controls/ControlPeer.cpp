// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/ControlPeer.h"

#include <system_error>

#include "platform/win32/text/Utf16.h"

namespace zelvano {

ControlPeer::ControlPeer(HWND parent, const ControlLayout& layout, int id, const wchar_t* windowClass,
                         DWORD style, DWORD exStyle, const RECT& bounds, HFONT font)
    : layout_(layout)
    , placed_(bounds)
{
    const DWORD tabStop = layout.tabOrder == kNoTabStop ? 0 : WS_TABSTOP;
    handle_ = CreateWindowExW(
        exStyle, windowClass, ToUtf16(layout.text).c_str(), WS_CHILD | WS_VISIBLE | tabStop | style,
        bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (handle_ == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), layout.name);
    }
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void ControlPeer::Place(const ControlScale& scale, POINT offset)
{
    placed_ = Bounds(scale);
    SetWindowPos(handle_, nullptr, placed_.left - offset.x, placed_.top - offset.y,
                 placed_.right - placed_.left, placed_.bottom - placed_.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT ControlPeer::Scaled(const ControlLayout& layout, const ControlScale& scale)
{
    const auto scaled = [&](int value) { return MulDiv(value, scale.numerator, scale.denominator); };
    return RECT{scaled(layout.left), scaled(layout.top), scaled(layout.left + layout.width),
                scaled(layout.top + layout.height)};
}

} // namespace zelvano

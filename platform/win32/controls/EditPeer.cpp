// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/EditPeer.h"

#include "platform/common/ExceptionBoundary.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {

namespace {

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace

EditPeer::EditPeer(HWND parent, const ControlLayout& layout, int id, const ControlScale& scale)
    : ControlPeer(parent, layout, id, L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
                  Scaled(layout, scale), scale.font)
{
}

std::string EditPeer::Text() const
{
    return ToUtf8(WindowText(Handle()));
}

void EditPeer::SetText(std::string_view text)
{
    // The control reports a change even for the text it already has, which is none.
    const std::wstring wide = ToUtf16(text);
    if (wide != WindowText(Handle())) {
        SetWindowTextW(Handle(), wide.c_str());
    }
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

void EditPeer::Notify(UINT code)
{
    if (code == EN_CHANGE) {
        CallHandler(control_.OnChange, control_);
    }
}

} // namespace zelvano

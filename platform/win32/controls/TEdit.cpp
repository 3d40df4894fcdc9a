// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/TEdit.h"

#include "platform/win32/text/Utf16.h"

namespace zelvano {

TEdit::TEdit(HWND parent, const ControlLayout& layout, int id)
    : TControl(parent, layout, id, L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)
{
}

std::string TEdit::Text() const
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
    return ToUtf8(text);
}

void TEdit::SetText(std::string_view text)
{
    SetWindowTextW(Handle(), ToUtf16(text).c_str());
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
    SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/LabelPeer.h"

#include <string>

namespace zelvano {

LabelPeer::LabelPeer(HWND parent, const ControlLayout& layout, int id)
    : ControlPeer(parent, layout, id, L"STATIC", SS_LEFT | SS_NOPREFIX, 0)
{
}

RECT LabelPeer::Bounds(int numerator, int denominator, HFONT font) const
{
    RECT bounds = ControlPeer::Bounds(numerator, denominator, font);
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
    HDC dc = GetDC(Handle());
    HGDIOBJ old = SelectObject(dc, font);
    RECT extent{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(Handle(), dc);
    bounds.right = bounds.left + extent.right;
    bounds.bottom = bounds.top + metrics.tmHeight;
    return bounds;
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/LabelPeer.h"

#include <string>

#include "platform/win32/text/Utf16.h"

namespace zelvano {

LabelPeer::LabelPeer(HWND parent, const ControlLayout& layout, int id, const ControlScale& scale)
    : ControlPeer(parent, layout, id, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, TextBounds(layout, scale),
                  scale.font)
{
}

RECT LabelPeer::TextBounds(const ControlLayout& layout, const ControlScale& scale)
{
    RECT bounds = Scaled(layout, scale);
    const std::wstring text = ToUtf16(layout.text);
    // A memory DC measures as the screen does, without a request to Wine's server.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, scale.font);
    RECT extent{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    bounds.right = bounds.left + extent.right;
    bounds.bottom = bounds.top + metrics.tmHeight;
    return bounds;
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/errorbox/MessageText.h"

#include <algorithm>
#include <windowsx.h>

namespace zelvano {

namespace {

// The text's scroll bar: its range, page, position and the thumb's place while it is dragged.
SCROLLINFO VerticalScroll(HWND window)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(window, SB_VERT, &info);
    return info;
}

} // namespace

HWND MessageText::Create(HWND parent, int id, const std::wstring& text, HFONT font, RECT place, bool scrolls,
                         int height)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_EDITCONTROL | SS_NOPREFIX |
                        (scrolls ? WS_VSCROLL | WS_TABSTOP : 0);
    HWND window =
        CreateWindowExW(0, L"STATIC", text.c_str(), style, place.left, place.top, place.right - place.left,
                        place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    auto* self = new MessageText(text, font, height);
    // Subclassed by its window procedure, as the layer's button is: the static's user data is free.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->staticProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageText::Proc)));
    if (scrolls) {
        RECT client{};
        GetClientRect(window, &client);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = height - 1;
        info.nPage = static_cast<UINT>(client.bottom);
        SetScrollInfo(window, SB_VERT, &info, TRUE);
    }
    return window;
}

LRESULT CALLBACK MessageText::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* self = reinterpret_cast<MessageText*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const bool scrolls = (GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL) != 0;
    switch (message) {
    case WM_PAINT:
        self->Paint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // Any window's, for its scroll bar: a static lets the mouse through to its parent, and does not
        // track a press on its frame.
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_VSCROLL:
        self->Scroll(window, GET_WM_VSCROLL_CODE(wParam, lParam));
        return 0;
    case WM_MOUSEWHEEL:
        self->Wheel(window, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_GETDLGCODE:
        return CallWindowProcW(self->staticProc_, window, message, wParam, lParam) |
               (scrolls ? DLGC_WANTARROWS : 0);
    case WM_KEYDOWN: {
        const UINT requests[][2] = {{VK_UP, SB_LINEUP},     {VK_DOWN, SB_LINEDOWN}, {VK_PRIOR, SB_PAGEUP},
                                    {VK_NEXT, SB_PAGEDOWN}, {VK_HOME, SB_TOP},      {VK_END, SB_BOTTOM}};
        for (const auto& [key, request] : requests) {
            if (wParam == key) {
                self->Scroll(window, request);
                return 0;
            }
        }
        break;
    }
    case WM_LBUTTONDOWN:
        if (scrolls) {
            SetFocus(window);
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        break;
    case WM_NCDESTROY: {
        const WNDPROC base = self->staticProc_;
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(base));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete self;
        return CallWindowProcW(base, window, message, wParam, lParam);
    }
    default:
        break;
    }
    return CallWindowProcW(self->staticProc_, window, message, wParam, lParam);
}

// As the static paints itself, in the colours its parent gives, the text moved up by the scroll position; a
// focus rectangle while focused.
void MessageText::Paint(HWND window) const
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT client{};
    GetClientRect(window, &client);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(window), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(window)));
    FillRect(dc, &paint.rcPaint, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old = SelectObject(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    RECT text = client;
    const int position = GetScrollPos(window, SB_VERT);
    text.top -= position;
    text.bottom = text.top + std::max<LONG>(height_, client.bottom);
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &text, kFormat);
    SelectObject(dc, old);
    if (GetFocus() == window) {
        DrawFocusRect(dc, &client);
    }
    EndPaint(window, &paint);
}

int MessageText::LineHeight(HWND window) const
{
    HDC dc = GetDC(window);
    HGDIOBJ old = SelectObject(dc, font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return std::max<int>(1, metrics.tmHeight);
}

void MessageText::ScrollTo(HWND window, int position) const
{
    const SCROLLINFO info = VerticalScroll(window);
    position =
        std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1));
    if (position != info.nPos) {
        SetScrollPos(window, SB_VERT, position, TRUE);
        InvalidateRect(window, nullptr, FALSE);
    }
}

void MessageText::Scroll(HWND window, UINT request) const
{
    if ((GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL) == 0) {
        return;
    }
    const SCROLLINFO info = VerticalScroll(window);
    const int line = LineHeight(window);
    const int page = std::max(line, static_cast<int>(info.nPage) - line);
    switch (request) {
    case SB_LINEUP:
        ScrollTo(window, info.nPos - line);
        break;
    case SB_LINEDOWN:
        ScrollTo(window, info.nPos + line);
        break;
    case SB_PAGEUP:
        ScrollTo(window, info.nPos - page);
        break;
    case SB_PAGEDOWN:
        ScrollTo(window, info.nPos + page);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollTo(window, info.nTrackPos);
        break;
    case SB_TOP:
        ScrollTo(window, info.nMin);
        break;
    case SB_BOTTOM:
        ScrollTo(window, info.nMax);
        break;
    default:
        break;
    }
}

// A notch scrolls by the lines the user has set, a finer wheel's turns adding up to a line.
void MessageText::Wheel(HWND window, int delta)
{
    if ((GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL) == 0) {
        return;
    }
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    if (lines == 0) {
        return;
    }
    const SCROLLINFO info = VerticalScroll(window);
    const int line = LineHeight(window);
    const int step = lines == WHEEL_PAGESCROLL ? static_cast<int>(info.nPage) : line;
    const int perStep =
        lines == WHEEL_PAGESCROLL ? WHEEL_DELTA : std::max(1, WHEEL_DELTA / static_cast<int>(lines));
    if ((wheel_ > 0) != (delta > 0)) {
        wheel_ = 0;
    }
    wheel_ += delta;
    const int steps = wheel_ / perStep;
    wheel_ -= steps * perStep;
    ScrollTo(window, info.nPos - steps * step);
}

} // namespace zelvano

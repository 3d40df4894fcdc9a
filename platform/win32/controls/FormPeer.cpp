// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/FormPeer.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <windowsx.h>

#include "platform/controls/TApplication.h"
#include "platform/win32/controls/ApplicationPeer.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {

namespace {

constexpr UINT kDesignDpi = 96;
// The form window's style; its scroll bars come and go.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

LONG Width(const RECT& rect)
{
    return rect.right - rect.left;
}

LONG Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

// Returns the size of a window whose client area, scroll bars included, has size, with the frame at dpi.
SIZE OuterSize(SIZE client, UINT dpi)
{
    RECT outer{0, 0, client.cx, client.cy};
    AdjustWindowRectExForDpi(&outer, kFormStyle, FALSE, 0, dpi);
    return SIZE{Width(outer), Height(outer)};
}

// Returns the client area, scroll bars included, of a window of size with the frame at dpi.
SIZE ClientSize(SIZE outer, UINT dpi)
{
    const SIZE frame = OuterSize(SIZE{0, 0}, dpi);
    return SIZE{outer.cx - frame.cx, outer.cy - frame.cy};
}

// Returns the height of font's characters with their internal leading.
int TextHeight(HFONT font)
{
    // A memory DC measures as the screen does, without a request to Wine's server.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    return metrics.tmHeight;
}

HFONT CreateLayoutFont(const std::wstring& face, int pixels, UINT dpi)
{
    return CreateFontW(-MulDiv(pixels, static_cast<int>(dpi), kDesignDpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

} // namespace

FormPeer::FormPeer()
{
    if (Application == nullptr) {
        throw std::system_error(ERROR_CANNOT_FIND_WND_CLASS, std::system_category(), "no TApplication");
    }
}

FormPeer::~FormPeer()
{
    // The peers first: what the windows send while they go then reaches none.
    controls_.clear();
    if (handle_ != nullptr) {
        DestroyWindow(handle_);
    }
    if (scale_.font != nullptr) {
        DeleteObject(scale_.font);
    }
}

void FormPeer::Load(const FormLayout& layout)
{
    fontFace_ = ToUtf16(layout.fontFace);
    fontPixels_ = layout.fontPixels;
    const RECT designed{layout.left, layout.top, layout.left + layout.width, layout.top + layout.height};
    // Made here, at its designed place and with its caption, so that it has the resolution of the monitor it
    // opens on, and where it fits (at 96 dpi) needs no moving: moved or sized, a hidden window cost Wine some
    // 40 requests to its server, about 1 % of the start (bench/windows/startup.sh).
    CreateWindowExW(0, ApplicationPeer::Of(*Application).FormClass(), ToUtf16(layout.caption).c_str(),
                    kFormStyle, designed.left, designed.top, Width(designed), Height(designed), nullptr,
                    nullptr, GetModuleHandleW(nullptr), this);
    if (handle_ == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateWindowExW");
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTONEAREST), &monitor);
    dpi_ = GetDpiForWindow(handle_);
    MakeFont(dpi_);
    // The designed client area grows as the controls do, the frame is the resolution's; the window lies on
    // its monitor's work area, as small as that where it must be, moved just far enough to be on it.
    const SIZE client = ClientSize(SIZE{Width(designed), Height(designed)}, kDesignDpi);
    const SIZE outer = OuterSize(SIZE{MulDiv(client.cx, scale_.numerator, scale_.denominator),
                                      MulDiv(client.cy, scale_.numerator, scale_.denominator)},
                                 dpi_);
    outer_ = OnWorkArea(POINT{designed.left, designed.top}, outer, monitor.rcWork);
    if (!EqualRect(&outer_, &designed)) {
        SetWindowPos(handle_, nullptr, outer_.left, outer_.top, Width(outer_), Height(outer_),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Right and bottom in first, then left and top: a window larger than the work area keeps its title bar.
RECT FormPeer::OnWorkArea(POINT place, SIZE size, const RECT& work)
{
    const LONG width = std::min(size.cx, Width(work));
    const LONG height = std::min(size.cy, Height(work));
    const LONG left = std::max(std::min(place.x, work.right - width), work.left);
    const LONG top = std::max(std::min(place.y, work.bottom - height), work.top);
    return RECT{left, top, left + width, top + height};
}

// The client area, scroll bars included, grows or shrinks as the controls do, and the frame is the new
// resolution's.
SIZE FormPeer::SizeAt(UINT dpi) const
{
    RECT outer{};
    GetWindowRect(handle_, &outer);
    const SIZE client = ClientSize(SIZE{Width(outer), Height(outer)}, dpi_);
    const ControlScale scale = ScaleAt(dpi);
    const auto grown = [&](LONG length) {
        return MulDiv(MulDiv(length, scale_.denominator, scale_.numerator), scale.numerator,
                      scale.denominator);
    };
    return OuterSize(SIZE{grown(client.cx), grown(client.cy)}, dpi);
}

void FormPeer::Show(ShowRequest request)
{
    // SW_RESTORE, which Windows never replaces by the start-up request as it does SW_SHOWNORMAL.
    int command = SW_RESTORE;
    if (request == ShowRequest::Maximized) {
        command = SW_SHOWMAXIMIZED;
    } else if (request == ShowRequest::MinimizedWithoutActivation) {
        command = SW_SHOWMINNOACTIVE;
    }
    placeOnRestore_ = request == ShowRequest::MinimizedWithoutActivation;
    if (!arranged_) {
        Arrange();
    }
    ShowWindow(handle_, command);
    UpdateWindow(handle_);
}

// The font follows the screen's resolution, and the controls the font's height: at 96 dpi (or where the face
// does not grow with it) they stay as designed.
ControlScale FormPeer::ScaleAt(UINT dpi) const
{
    if (dpi == kDesignDpi) {
        return ControlScale{1, 1, nullptr};
    }
    HFONT font = CreateLayoutFont(fontFace_, fontPixels_, dpi);
    HFONT designed = CreateLayoutFont(fontFace_, fontPixels_, kDesignDpi);
    const ControlScale scale{TextHeight(font), TextHeight(designed), nullptr};
    DeleteObject(designed);
    DeleteObject(font);
    return scale;
}

void FormPeer::MakeFont(UINT dpi)
{
    HFONT font = CreateLayoutFont(fontFace_, fontPixels_, dpi);
    const ControlScale scale = ScaleAt(dpi);
    scale_.numerator = scale.numerator;
    scale_.denominator = scale.denominator;
    // A scroll bar's arrow moves by one line of the form's text, as high as its labels are.
    lineHeight_ = std::max(1, TextHeight(font));
    std::swap(scale_.font, font);
    for (const auto& control : controls_) {
        SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(scale_.font), TRUE);
    }
    if (font != nullptr) {
        DeleteObject(font);
    }
}

void FormPeer::Arrange()
{
    arranged_ = true;
    // Windows moves the focus along the windows' order, and names a field after the label just before it.
    std::vector<ControlPeer*> order;
    for (const auto& control : controls_) {
        if (control->Layout().tabOrder != kNoTabStop) {
            order.push_back(control.get());
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const ControlPeer* a, const ControlPeer* b) {
        return a->Layout().tabOrder < b->Layout().tabOrder;
    });
    std::vector<ControlPeer*> zOrder;
    const auto labelsOf = [&](const char* name) {
        for (const auto& control : controls_) {
            const char* heads = control->Layout().heads;
            if (control->Layout().tabOrder == kNoTabStop &&
                (heads == nullptr ? name == nullptr : name != nullptr && std::string_view(heads) == name)) {
                zOrder.push_back(control.get());
            }
        }
    };
    for (ControlPeer* control : order) {
        labelsOf(control->Layout().name);
        zOrder.push_back(control);
    }
    labelsOf(nullptr);
    firstTabStop_ = order.empty() ? nullptr : order.front()->Handle();
    // Each control was made at its place in the form's font: only the windows' order is left, which the
    // layout's order of creation gives but for the fields. A child window is made at the bottom of the order,
    // so the order now is that of creation; each one moved where it differs.
    std::vector<ControlPeer*> now;
    for (const auto& control : controls_) {
        now.push_back(control.get());
    }
    for (std::size_t i = 0; i < zOrder.size(); ++i) {
        if (now[i] != zOrder[i]) {
            now.erase(std::find(now.begin(), now.end(), zOrder[i]));
            now.insert(now.begin() + static_cast<std::ptrdiff_t>(i), zOrder[i]);
            SetWindowPos(zOrder[i]->Handle(), i == 0 ? HWND_TOP : zOrder[i - 1]->Handle(), 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
    extent_ = Extent();
    UpdateScrollBars();
}

SIZE FormPeer::Extent() const
{
    SIZE extent{0, 0};
    for (const auto& control : controls_) {
        extent.cx = std::max(extent.cx, control->Placed().right);
        extent.cy = std::max(extent.cy, control->Placed().bottom);
    }
    return extent;
}

void FormPeer::PlaceControls()
{
    for (const auto& control : controls_) {
        control->Place(scale_, offset_);
    }
    extent_ = Extent();
    UpdateScrollBars();
}

void FormPeer::UpdateScrollBars()
{
    // Before the controls are placed there is nothing to scroll.
    if (updatingScrollBars_ || !arranged_) {
        return;
    }
    updatingScrollBars_ = true;
    // A bar that appears narrows the client area, which may call for the other one.
    for (int pass = 0; pass < 3; ++pass) {
        RECT client{};
        GetClientRect(handle_, &client);
        const LONG style = GetWindowLongW(handle_, GWL_STYLE);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        // A bar neither shown nor needed is left alone: setting it costs a repaint of the frame.
        if (extent_.cx > client.right || (style & WS_HSCROLL) != 0) {
            info.nMax = extent_.cx - 1;
            info.nPage = static_cast<UINT>(client.right);
            SetScrollInfo(handle_, SB_HORZ, &info, TRUE);
        }
        if (extent_.cy > client.bottom || (style & WS_VSCROLL) != 0) {
            info.nMax = extent_.cy - 1;
            info.nPage = static_cast<UINT>(client.bottom);
            SetScrollInfo(handle_, SB_VERT, &info, TRUE);
        }
        RECT after{};
        GetClientRect(handle_, &after);
        if (EqualRect(&client, &after)) {
            break;
        }
    }
    updatingScrollBars_ = false;
    ScrollTo(POINT{GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT)});
}

void FormPeer::Scroll(int bar, UINT request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle_, bar, &info);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= lineHeight_;
        break;
    case SB_LINEDOWN:
        position += lineHeight_;
        break;
    case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    ScrollBar(bar, info, position);
}

// As the platform's scrolling windows do: a notch of the wheel scrolls by the lines (or for the horizontal
// wheel, the characters) the user has set, a line being the form's; a finer wheel's turns add up to a line.
// Where only the horizontal bar shows, the wheel turns it, forward to the left.
void FormPeer::Wheel(bool horizontal, int delta)
{
    int bar = horizontal ? SB_HORZ : SB_VERT;
    if (!horizontal && (GetWindowLongW(handle_, GWL_STYLE) & WS_VSCROLL) == 0) {
        bar = SB_HORZ;
        delta = -delta;
    }
    UINT lines = 3;
    SystemParametersInfoW(horizontal ? SPI_GETWHEELSCROLLCHARS : SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle_, bar, &info);
    int& pending = bar == SB_HORZ ? wheelX_ : wheelY_;
    // A turn the other way starts afresh.
    if ((pending > 0) != (delta > 0)) {
        pending = 0;
    }
    pending += delta;
    int step = lineHeight_;
    int perStep = lines == 0 ? 0 : WHEEL_DELTA / static_cast<int>(std::min<UINT>(lines, WHEEL_DELTA));
    if (lines == WHEEL_PAGESCROLL) {
        step = static_cast<int>(info.nPage);
        perStep = WHEEL_DELTA;
    }
    if (perStep == 0) {
        return;
    }
    const int steps = pending / perStep;
    pending -= steps * perStep;
    // Forward, or a tilt to the right, scrolls towards the end.
    const int direction = bar == SB_VERT ? -1 : 1;
    ScrollBar(bar, info, info.nPos + direction * steps * step);
}

bool FormPeer::TakeWheel(const MSG& message)
{
    if ((message.message != WM_MOUSEWHEEL && message.message != WM_MOUSEHWHEEL) ||
        !IsChild(handle_, message.hwnd)) {
        return false;
    }
    Wheel(message.message == WM_MOUSEHWHEEL, GET_WHEEL_DELTA_WPARAM(message.wParam));
    return true;
}

void FormPeer::ScrollBar(int bar, const SCROLLINFO& info, int position)
{
    position =
        std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1));
    POINT offset = offset_;
    (bar == SB_HORZ ? offset.x : offset.y) = position;
    ScrollTo(offset);
}

void FormPeer::ScrollTo(POINT offset)
{
    if (offset.x == offset_.x && offset.y == offset_.y) {
        return;
    }
    const POINT previous = offset_;
    offset_ = offset;
    SetScrollPos(handle_, SB_HORZ, offset.x, TRUE);
    SetScrollPos(handle_, SB_VERT, offset.y, TRUE);
    ScrollWindowEx(handle_, previous.x - offset.x, previous.y - offset.y, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

// A control entered by the keyboard comes into view whole, as far as the client area allows.
void FormPeer::ScrollIntoView(HWND control)
{
    RECT bounds{};
    GetWindowRect(control, &bounds);
    MapWindowPoints(nullptr, handle_, reinterpret_cast<POINT*>(&bounds), 2);
    RECT client{};
    GetClientRect(handle_, &client);
    POINT offset = offset_;
    const auto into = [](LONG& position, LONG low, LONG high, LONG size) {
        if (high > size) {
            position += high - size;
            low -= high - size;
        }
        if (low < 0) {
            position += low;
        }
    };
    into(offset.x, bounds.left, bounds.right, client.right);
    into(offset.y, bounds.top, bounds.bottom, client.bottom);
    offset.x = std::max<LONG>(offset.x, 0);
    offset.y = std::max<LONG>(offset.y, 0);
    ScrollTo(offset);
}

void FormPeer::Enter(HWND control)
{
    if (control == nullptr) {
        return;
    }
    if ((SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
    SetFocus(control);
}

LRESULT CALLBACK FormPeer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<FormPeer*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return form->OnMessage(message, wParam, lParam);
}

LRESULT FormPeer::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(GET_WM_COMMAND_HWND(wParam, lParam), GET_WM_COMMAND_CMD(wParam, lParam));
        return 0;
    case WM_NEXTDLGCTL:
        // No cracker: lParam's flag says whether wParam is the control to enter or the way to go.
        Enter(LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                  : GetNextDlgTabItem(handle_, GetFocus(), static_cast<BOOL>(wParam != 0)));
        return 0;
    case WM_ACTIVATE:
        OnActivate(GET_WM_ACTIVATE_STATE(wParam, lParam), GET_WM_ACTIVATE_FMINIMIZED(wParam, lParam) != 0);
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_RESTORED && placeOnRestore_) {
            placeOnRestore_ = false;
            // Wine 8 maps a window first shown minimized where the window manager puts it, not at its place.
            SetWindowPos(handle_, nullptr, outer_.left, outer_.top, outer_.right - outer_.left,
                         outer_.bottom - outer_.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        UpdateScrollBars();
        return 0;
    case WM_HSCROLL:
        Scroll(SB_HORZ, GET_WM_HSCROLL_CODE(wParam, lParam));
        return 0;
    case WM_VSCROLL:
        Scroll(SB_VERT, GET_WM_VSCROLL_CODE(wParam, lParam));
        return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
        Wheel(message == WM_MOUSEHWHEEL, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_GETDPISCALEDSIZE:
        // Asked before WM_DPICHANGED, whose rectangle then has this size.
        *reinterpret_cast<SIZE*>(lParam) = SizeAt(static_cast<UINT>(wParam));
        return TRUE;
    case WM_DPICHANGED: {
        // The new resolution, the same on both axes (the message has no cracker), and the window's rectangle.
        dpi_ = HIWORD(wParam);
        MakeFont(dpi_);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        PlaceControls();
        return 0;
    }
    case WM_DESTROY:
        if (mainForm_) {
            PostQuitMessage(0);
        }
        return 0;
    default:
        return DefWindowProcW(handle_, message, wParam, lParam);
    }
}

// By the control's id, read in the process itself: a window property would cost a request to Wine's server
// for each control made and each notification.
ControlPeer* FormPeer::PeerOf(HWND control) const
{
    if (control == nullptr) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(GetDlgCtrlID(control) - kFirstControlId);
    return index < controls_.size() && controls_[index]->Handle() == control ? controls_[index].get()
                                                                             : nullptr;
}

void FormPeer::OnCommand(HWND control, UINT code)
{
    // Enter and Escape in a field (IDOK, IDCANCEL, from no control) do nothing.
    ControlPeer* peer = PeerOf(control);
    if (peer == nullptr) {
        return;
    }
    if (code == BN_SETFOCUS || code == EN_SETFOCUS) {
        ScrollIntoView(control);
    } else {
        peer->Notify(code);
    }
}

// As a dialog does: the focused control is kept when the window loses activation and given back when it
// regains it (after the error box, another window, a restore); at first the first field in tab order, its
// text selected.
void FormPeer::OnActivate(UINT state, bool minimized)
{
    if (state == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(handle_, focus)) {
            lastFocus_ = focus;
        }
    } else if (!minimized) {
        if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
            SetFocus(lastFocus_);
        } else {
            Enter(firstTabStop_);
        }
    }
}

} // namespace zelvano

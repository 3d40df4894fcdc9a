// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/TForm.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "platform/win32/controls/TButton.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {

namespace {

constexpr wchar_t kWindowClass[] = L"Zelvano.TForm";
constexpr UINT kDesignDpi = 96;

void RegisterWindowClass(WNDPROC procedure, const wchar_t* icon)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, kWindowClass, &existing)) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    if (icon != nullptr) {
        windowClass.hIcon =
            static_cast<HICON>(LoadImageW(instance, icon, IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                          GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        windowClass.hIconSm =
            static_cast<HICON>(LoadImageW(instance, icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = kWindowClass;
    if (RegisterClassExW(&windowClass) == 0) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "RegisterClassExW");
    }
}

// Returns the height of font's characters with their internal leading.
int TextHeight(HFONT font)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

HFONT CreateLayoutFont(const std::wstring& face, int pixels, UINT dpi)
{
    return CreateFontW(-MulDiv(pixels, static_cast<int>(dpi), kDesignDpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

} // namespace

TForm::~TForm()
{
    if (handle_ != nullptr) {
        DestroyWindow(handle_);
    }
    controls_.clear();
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

void TForm::Load(const FormLayout& layout)
{
    RegisterWindowClass(&TForm::WindowProc, icon_);
    fontFace_ = ToUtf16(layout.fontFace);
    fontPixels_ = layout.fontPixels;
    outer_ = RECT{layout.left, layout.top, layout.left + layout.width, layout.top + layout.height};
    CreateWindowExW(0, kWindowClass, ToUtf16(layout.caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                    layout.left, layout.top, layout.width, layout.height, nullptr, nullptr,
                    GetModuleHandleW(nullptr), this);
    if (handle_ == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateWindowExW");
    }
    MakeFont(GetDpiForWindow(handle_));
}

void TForm::Show(int command)
{
    placeOnRestore_ = command == SW_SHOWMINNOACTIVE || command == SW_SHOWMINIMIZED || command == SW_MINIMIZE;
    ShowWindow(handle_, command);
    UpdateWindow(handle_);
}

// The font follows the screen's resolution, and the controls the font's height: at 96 dpi (or where the face
// does not grow with it) they stay as designed.
void TForm::MakeFont(UINT dpi)
{
    HFONT font = CreateLayoutFont(fontFace_, fontPixels_, dpi);
    HFONT designed = CreateLayoutFont(fontFace_, fontPixels_, kDesignDpi);
    scaleNumerator_ = dpi == kDesignDpi ? 1 : TextHeight(font);
    scaleDenominator_ = dpi == kDesignDpi ? 1 : TextHeight(designed);
    DeleteObject(designed);
    std::swap(font_, font);
    for (const auto& control : controls_) {
        SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
    if (font != nullptr) {
        DeleteObject(font);
    }
}

void TForm::Arrange()
{
    // Windows moves the focus along the windows' order, and names a field after the label just before it.
    std::vector<TControl*> order;
    for (const auto& control : controls_) {
        SendMessageW(control->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        if (control->Layout().tabOrder != kNoTabStop) {
            order.push_back(control.get());
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const TControl* a, const TControl* b) {
        return a->Layout().tabOrder < b->Layout().tabOrder;
    });
    std::vector<TControl*> zOrder;
    const auto labelsOf = [&](const char* name) {
        for (const auto& control : controls_) {
            const char* heads = control->Layout().heads;
            if (control->Layout().tabOrder == kNoTabStop &&
                (heads == nullptr ? name == nullptr : name != nullptr && std::string_view(heads) == name)) {
                zOrder.push_back(control.get());
            }
        }
    };
    for (TControl* control : order) {
        labelsOf(control->Layout().name);
        zOrder.push_back(control);
    }
    labelsOf(nullptr);
    HWND previous = HWND_TOP;
    for (TControl* control : zOrder) {
        SetWindowPos(control->Handle(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = control->Handle();
    }
    PlaceControls();
}

void TForm::PlaceControls()
{
    SIZE extent{0, 0};
    for (const auto& control : controls_) {
        const RECT bounds = control->Bounds(scaleNumerator_, scaleDenominator_, font_);
        extent.cx = std::max(extent.cx, bounds.right);
        extent.cy = std::max(extent.cy, bounds.bottom);
        SetWindowPos(control->Handle(), nullptr, bounds.left - offset_.x, bounds.top - offset_.y,
                     bounds.right - bounds.left, bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    extent_ = extent;
    UpdateScrollBars();
}

void TForm::UpdateScrollBars()
{
    if (updatingScrollBars_) {
        return;
    }
    updatingScrollBars_ = true;
    // A bar that appears narrows the client area, which may call for the other one.
    for (int pass = 0; pass < 3; ++pass) {
        RECT client{};
        GetClientRect(handle_, &client);
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMax = extent_.cx - 1;
        info.nPage = static_cast<UINT>(client.right);
        SetScrollInfo(handle_, SB_HORZ, &info, TRUE);
        info.nMax = extent_.cy - 1;
        info.nPage = static_cast<UINT>(client.bottom);
        SetScrollInfo(handle_, SB_VERT, &info, TRUE);
        RECT after{};
        GetClientRect(handle_, &after);
        if (EqualRect(&client, &after)) {
            break;
        }
    }
    updatingScrollBars_ = false;
    ScrollTo(POINT{GetScrollPos(handle_, SB_HORZ), GetScrollPos(handle_, SB_VERT)});
}

void TForm::Scroll(int bar, int request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle_, bar, &info);
    const int line = MulDiv(fontPixels_ + 2, scaleNumerator_, scaleDenominator_);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= line;
        break;
    case SB_LINEDOWN:
        position += line;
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
    position =
        std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - static_cast<int>(info.nPage) + 1));
    POINT offset = offset_;
    (bar == SB_HORZ ? offset.x : offset.y) = position;
    ScrollTo(offset);
}

void TForm::ScrollTo(POINT offset)
{
    if (offset.x == offset_.x && offset.y == offset_.y) {
        return;
    }
    offset_ = offset;
    SetScrollPos(handle_, SB_HORZ, offset.x, TRUE);
    SetScrollPos(handle_, SB_VERT, offset.y, TRUE);
    for (const auto& control : controls_) {
        const RECT bounds = control->Bounds(scaleNumerator_, scaleDenominator_, font_);
        SetWindowPos(control->Handle(), nullptr, bounds.left - offset_.x, bounds.top - offset_.y, 0, 0,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
    }
    InvalidateRect(handle_, nullptr, TRUE);
}

// A control entered by the keyboard comes into view whole, as far as the client area allows.
void TForm::ScrollIntoView(HWND control)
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

void TForm::Enter(HWND control)
{
    if (control == nullptr) {
        return;
    }
    if ((SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
    SetFocus(control);
}

TControl* TForm::Find(HWND control) const
{
    for (const auto& c : controls_) {
        if (c->Handle() == control) {
            return c.get();
        }
    }
    return nullptr;
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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

LRESULT TForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        auto* control = Find(reinterpret_cast<HWND>(lParam));
        if (control == nullptr) {
            // Enter and Escape in a field (IDOK, IDCANCEL) do nothing.
            return 0;
        }
        const WORD code = HIWORD(wParam);
        if (code == BN_CLICKED) {
            if (auto* button = dynamic_cast<TButton*>(control)) {
                button->Click();
            }
        } else if (code == BN_SETFOCUS || code == EN_SETFOCUS) {
            ScrollIntoView(control->Handle());
        }
        return 0;
    }
    case WM_NEXTDLGCTL:
        Enter(LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                  : GetNextDlgTabItem(handle_, GetFocus(), static_cast<BOOL>(wParam != 0)));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(handle_, focus)) {
                lastFocus_ = focus;
            }
        } else if (HIWORD(wParam) == 0) {
            // First the first field in tab order, its text selected; later the control that had the focus.
            if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
                SetFocus(lastFocus_);
            } else {
                Enter(GetNextDlgTabItem(handle_, nullptr, FALSE));
            }
        }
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
        Scroll(SB_HORZ, LOWORD(wParam));
        return 0;
    case WM_VSCROLL:
        Scroll(SB_VERT, LOWORD(wParam));
        return 0;
    case WM_DPICHANGED: {
        MakeFont(HIWORD(wParam));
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

} // namespace zelvano

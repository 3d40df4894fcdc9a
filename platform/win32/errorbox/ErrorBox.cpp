// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/errorbox/ErrorBox.h"

#include <algorithm>
#include <string>
#include <vector>
#include <windowsx.h>

#include "platform/win32/errorbox/MessageText.h"
#include "platform/win32/text/Utf16.h"

namespace zelvano {

namespace {

// The system's message box names its text 0xFFFF and its icon 20; tools that read a box go by them.
constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 20;
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A line holds at most this many average characters, as a page of text does.
constexpr int kLineCharacters = 80;

bool IsDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// The box, where the system's message box cannot show every message: 1,000 characters without a blank made
// it 6,078 pixels wide under Wine, 30,000 with blanks 8,089 high. A dialog of the system's dialog class with
// the system's own controls, laid out as the message box is, in dialog units of the message font at the
// resolution of the owner's monitor.
class ErrorBoxDialog {
public:
    ErrorBoxDialog(std::wstring message, std::wstring caption)
        : message_(std::move(message))
        , caption_(std::move(caption))
    {
    }
    ErrorBoxDialog(const ErrorBoxDialog&) = delete;
    ErrorBoxDialog& operator=(const ErrorBoxDialog&) = delete;
    ~ErrorBoxDialog()
    {
        if (font_ != nullptr) {
            DeleteObject(font_);
        }
        if (icon_ != nullptr) {
            DestroyIcon(icon_);
        }
    }

    void Show(HWND owner)
    {
        owner_ = owner;
        // A dialog template with no controls: the caption, and the frame of a modal dialog.
        std::vector<WORD> layout(sizeof(DLGTEMPLATE) / sizeof(WORD) + 2);
        reinterpret_cast<DLGTEMPLATE*>(layout.data())->style = kBoxStyle;
        layout.insert(layout.end(), caption_.begin(), caption_.end());
        layout.push_back(0);
        ErrorBoxDialog* outer = current_;
        current_ = this;
        HHOOK hook =
            SetWindowsHookExW(WH_MSGFILTER, &ErrorBoxDialog::CopyHook, nullptr, GetCurrentThreadId());
        MessageBeep(MB_ICONHAND);
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                reinterpret_cast<const DLGTEMPLATE*>(layout.data()), owner,
                                &ErrorBoxDialog::DialogProc, reinterpret_cast<LPARAM>(this));
        if (hook != nullptr) {
            UnhookWindowsHookEx(hook);
        }
        current_ = outer;
    }

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept
    {
        if (message == WM_INITDIALOG) {
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        }
        auto* box = reinterpret_cast<ErrorBoxDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (box == nullptr) {
            return FALSE;
        }
        switch (message) {
        case WM_INITDIALOG:
            box->dialog_ = dialog;
            box->Build();
            box->Layout(GetDpiForWindow(box->owner_ != nullptr ? box->owner_ : dialog), nullptr);
            SetFocus(box->ok_);
            return FALSE;
        case WM_DPICHANGED:
            // The new resolution, the same on both axes (the message has no cracker).
            box->Layout(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return TRUE;
        case WM_MOUSEWHEEL:
            // Turned over OK or the frame, the wheel scrolls the text.
            SendMessageW(box->text_, message, wParam, lParam);
            return TRUE;
        case WM_COMMAND:
            // OK, Enter, Escape, Alt+F4 and the close button all end the box alike.
            if (const int id = GET_WM_COMMAND_ID(wParam, lParam); id == IDOK || id == IDCANCEL) {
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
        }
    }

    // The dialog's own loop has no accelerators: Ctrl+C (and Ctrl+Insert) come through the message filter it
    // calls for each message, and copy the whole message as the system's box does.
    static LRESULT CALLBACK CopyHook(int code, WPARAM wParam, LPARAM lParam) noexcept
    {
        const auto* message = reinterpret_cast<const MSG*>(lParam);
        ErrorBoxDialog* box = current_;
        if (code == MSGF_DIALOGBOX && box != nullptr && box->dialog_ != nullptr &&
            message->message == WM_KEYDOWN && (message->wParam == 'C' || message->wParam == VK_INSERT) &&
            IsDown(VK_CONTROL) && !IsDown(VK_MENU) && !IsDown(VK_SHIFT) &&
            (message->hwnd == box->dialog_ || IsChild(box->dialog_, message->hwnd))) {
            box->Copy();
            return TRUE;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HWND Child(const wchar_t* windowClass, const wchar_t* text, DWORD style, int id) const
    {
        return CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                               nullptr);
    }

    void Build()
    {
        iconControl_ = Child(L"STATIC", nullptr, SS_ICON, kIconId);
        ok_ = Child(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK);
    }

    // Sizes and places everything at dpi: centred on the work area of the owner's monitor, or where Windows
    // suggests when the resolution changes, and within that work area.
    void Layout(UINT dpi, const RECT* suggested)
    {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
        HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
        SendMessageW(ok_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // The text goes with the font it was made in.
        const bool focused = text_ != nullptr && GetFocus() == text_;
        if (text_ != nullptr) {
            DestroyWindow(text_);
            text_ = nullptr;
        }
        if (font_ != nullptr) {
            DeleteObject(font_);
        }
        font_ = font;
        // The system's error icon (OIC_HAND) in the size of the resolution.
        const int iconSize = GetSystemMetricsForDpi(SM_CXICON, dpi);
        auto* icon = static_cast<HICON>(
            LoadImageW(nullptr, MAKEINTRESOURCEW(32513), IMAGE_ICON, iconSize, iconSize, LR_DEFAULTCOLOR));
        SendMessageW(iconControl_, STM_SETICON,
                     reinterpret_cast<WPARAM>(icon != nullptr ? icon : LoadIconW(nullptr, IDI_ERROR)), 0);
        if (icon_ != nullptr) {
            DestroyIcon(icon_);
        }
        icon_ = icon;

        // Dialog units of the message font, as the platform's layout rules give them.
        HDC dc = GetDC(dialog_);
        HGDIOBJ old = SelectObject(dc, font_);
        TEXTMETRICW text{};
        GetTextMetricsW(dc, &text);
        SIZE letters{};
        GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
        const int charWidth = (letters.cx / 26 + 1) / 2;
        const int lineHeight = std::max<int>(1, text.tmHeight);
        const auto dluX = [&](int units) { return MulDiv(units, charWidth, 4); };
        const auto dluY = [&](int units) { return MulDiv(units, lineHeight, 8); };
        SIZE okText{};
        GetTextExtentPoint32W(dc, L"OK", 2, &okText);
        const SIZE button{std::max<LONG>(dluX(50), okText.cx + dluX(8)), dluY(14)};
        const int marginX = dluX(7);
        const int marginY = dluY(7);
        const int gap = dluX(7);
        const int scrollBar = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi);

        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(owner_ != nullptr ? owner_ : dialog_, MONITOR_DEFAULTTONEAREST),
                        &monitor);
        const RECT work = monitor.rcWork;
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongW(dialog_, GWL_STYLE)), FALSE,
                                 static_cast<DWORD>(GetWindowLongW(dialog_, GWL_EXSTYLE)), dpi);
        const SIZE frameSize{frame.right - frame.left, frame.bottom - frame.top};
        const int textLeft = marginX + iconSize + gap;
        const int maxWidth = std::max<int>(
            charWidth, std::min<int>(kLineCharacters * charWidth, (work.right - work.left) - frameSize.cx -
                                                                      textLeft - marginX - scrollBar));
        const int maxHeight =
            static_cast<int>(work.bottom - work.top) - frameSize.cy - 2 * marginY - dluY(7) - button.cy;

        // The text wrapped at that width, as high as it comes; where the work area is lower, as many whole
        // lines as it has room for, and the scroll bar beside.
        RECT measured{0, 0, maxWidth, 0};
        DrawTextW(dc, message_.c_str(), static_cast<int>(message_.size()), &measured,
                  DT_CALCRECT | MessageText::kFormat);
        SelectObject(dc, old);
        ReleaseDC(dialog_, dc);
        const int width = std::clamp<int>(measured.right, 1, maxWidth);
        const int textHeight = std::max<int>(measured.bottom, lineHeight);
        const bool scrolls = textHeight > maxHeight;
        const int height = scrolls ? std::max(lineHeight, maxHeight / lineHeight * lineHeight) : textHeight;

        // A line or two beside the icon's middle, as the system box sets them; below, OK at the right.
        const int textTop = marginY + std::max(0, (iconSize - height) / 2);
        const int textWidth = width + (scrolls ? scrollBar : 0);
        const int buttonTop = std::max(marginY + iconSize, textTop + height) + dluY(7);
        const SIZE client{std::max<LONG>(textLeft + textWidth + marginX, marginX + button.cx + marginX),
                          buttonTop + button.cy + marginY};
        SetWindowPos(iconControl_, nullptr, marginX, marginY, iconSize, iconSize,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        text_ = MessageText::Create(dialog_, kTextId, message_, font_,
                                    RECT{textLeft, textTop, textLeft + textWidth, textTop + height}, scrolls,
                                    textHeight);
        // After the icon and before OK in the windows' order, as in the system's box; where the text scrolls,
        // that is its place in the tab order.
        SetWindowPos(text_, iconControl_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (focused) {
            SetFocus(text_);
        }
        SetWindowPos(ok_, nullptr, client.cx - marginX - button.cx, buttonTop, button.cx, button.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);

        const SIZE outer{client.cx + frameSize.cx, client.cy + frameSize.cy};
        POINT place{work.left + (work.right - work.left - outer.cx) / 2,
                    work.top + (work.bottom - work.top - outer.cy) / 2};
        if (suggested != nullptr) {
            place = POINT{suggested->left, suggested->top};
        }
        place.x = std::max(std::min(place.x, work.right - outer.cx), work.left);
        place.y = std::max(std::min(place.y, work.bottom - outer.cy), work.top);
        SetWindowPos(dialog_, nullptr, place.x, place.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void Copy() const
    {
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (message_.size() + 1) * sizeof(wchar_t));
        if (memory == nullptr) {
            return;
        }
        auto* data = static_cast<wchar_t*>(GlobalLock(memory));
        std::copy(message_.begin(), message_.end(), data);
        data[message_.size()] = L'\0';
        GlobalUnlock(memory);
        if (OpenClipboard(dialog_)) {
            EmptyClipboard();
            if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr) {
                memory = nullptr;
            }
            CloseClipboard();
        }
        if (memory != nullptr) {
            GlobalFree(memory);
        }
    }

    // The box whose keys the message filter sees; boxes do not overlap, but one may come while another is
    // shown, after which the other's comes back.
    static inline ErrorBoxDialog* current_ = nullptr;

    std::wstring message_;
    std::wstring caption_;
    HWND owner_ = nullptr;
    HWND dialog_ = nullptr;
    HWND iconControl_ = nullptr;
    HWND text_ = nullptr;
    HWND ok_ = nullptr;
    HFONT font_ = nullptr;
    HICON icon_ = nullptr;
};

BOOL CALLBACK DisableWindow(HWND window, LPARAM disabled)
{
    if (IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        reinterpret_cast<std::vector<HWND>*>(disabled)->push_back(window);
    }
    return TRUE;
}

} // namespace

void ShowErrorBox(HWND owner, std::string_view message, std::string_view caption)
{
    ErrorBoxDialog box(ToUtf16(message), ToUtf16(caption));
    // With no owner, the box holds up the whole thread, as a task-modal message box does.
    std::vector<HWND> disabled;
    if (owner == nullptr) {
        EnumThreadWindows(GetCurrentThreadId(), &DisableWindow, reinterpret_cast<LPARAM>(&disabled));
    }
    box.Show(owner);
    for (HWND window : disabled) {
        EnableWindow(window, TRUE);
    }
}

} // namespace zelvano

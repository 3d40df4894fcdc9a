#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <string>
#include <windows.h>

namespace zelvano {

// The error box's text: the system's static text control, which screen readers read as they read the system
// message box's text (its name is the whole text), wrapped at a word where it can. Where the box cannot show
// it whole it scrolls, by its scroll bar, the wheel and, once focused (it is then a tab stop), the arrow
// keys, Page Up and Down, Home and End: its painting is done here, the text moved by the scroll position. The
// system's multi-line edit control, which would scroll by itself, takes minutes under Wine for the longest
// messages (70 s for 30,000 digits), where drawing the text takes milliseconds.
class MessageText {
public:
    // How the text wraps and shows, as DrawTextW takes it: measured with these, it is as high as drawn.
    static constexpr UINT kFormat = DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS;

    // Creates the control of text as a child of parent with id, in font (which must outlive it), at place,
    // with a scroll bar where scrolls, for a text height high. Returns the window, or nullptr where Windows
    // refuses it; the window frees what it holds when it is destroyed.
    static HWND Create(HWND parent, int id, const std::wstring& text, HFONT font, RECT place, bool scrolls,
                       int height);

private:
    MessageText(std::wstring text, HFONT font, int height)
        : text_(std::move(text))
        , font_(font)
        , height_(height)
    {
    }

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void Paint(HWND window) const;
    void ScrollTo(HWND window, int position) const;
    void Scroll(HWND window, UINT request) const;
    void Wheel(HWND window, int delta);
    [[nodiscard]] int LineHeight(HWND window) const;

    std::wstring text_;
    HFONT font_;
    int height_;
    int wheel_ = 0;
    WNDPROC staticProc_ = nullptr;
};

} // namespace zelvano

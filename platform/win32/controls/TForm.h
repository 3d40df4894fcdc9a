#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>
#include <string>
#include <vector>
#include <windows.h>

#include "platform/common/TObject.h"
#include "platform/win32/controls/ControlLayout.h"
#include "platform/win32/controls/FormLayout.h"
#include "platform/win32/controls/TControl.h"

namespace zelvano {

// A top-level window of its own class laid out by absolute positions, as its stored layout gives them, in
// the button-face colour with the layout's font. Its controls keep their places however the window is sized;
// where the window is smaller than they need, scroll bars appear. On a screen of another resolution the font
// follows it, and the controls follow the font's height; the window keeps its outer position and size.
class TForm : public TObject {
public:
    TForm() = default;
    ~TForm() override;

    // Returns the window, or nullptr before Load or after it is destroyed.
    [[nodiscard]] HWND Handle() const { return handle_; }

    // Shows the window with a ShowWindow command and paints it.
    void Show(int command);

    // Takes the name of the icon resource that forms created later show (nullptr: the system's default).
    static void SetIcon(const wchar_t* resource) { icon_ = resource; }

    // Makes the window's destruction end the message loop; the application does so for its main form.
    void SetMainForm() { mainForm_ = true; }

protected:
    // Creates the hidden window of layout; throws std::system_error where Windows refuses.
    void Load(const FormLayout& layout);

    // Creates a control of layout in the window (after Load), in tab order among the others; throws
    // std::system_error where Windows refuses.
    template <class Control> Control* Add(const ControlLayout& layout)
    {
        auto control =
            std::make_unique<Control>(handle_, layout, kFirstControlId + static_cast<int>(controls_.size()));
        Control* added = control.get();
        controls_.push_back(std::move(control));
        Arrange();
        return added;
    }

private:
    // Control ids start past IDOK and IDCANCEL, which the dialog keys send.
    static constexpr int kFirstControlId = 100;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void MakeFont(UINT dpi);
    void Arrange();
    void PlaceControls();
    void UpdateScrollBars();
    void Scroll(int bar, int request);
    void ScrollTo(POINT offset);
    void ScrollIntoView(HWND control);
    void Enter(HWND control);
    [[nodiscard]] TControl* Find(HWND control) const;

    static inline const wchar_t* icon_ = nullptr;

    HWND handle_ = nullptr;
    bool mainForm_ = false;
    int fontPixels_ = 0;
    std::wstring fontFace_;
    HFONT font_ = nullptr;
    int scaleNumerator_ = 1;
    int scaleDenominator_ = 1;
    SIZE extent_{0, 0};
    POINT offset_{0, 0};
    bool updatingScrollBars_ = false;
    RECT outer_{0, 0, 0, 0};
    bool placeOnRestore_ = false;
    HWND lastFocus_ = nullptr;
    std::vector<std::unique_ptr<TControl>> controls_;
};

} // namespace zelvano

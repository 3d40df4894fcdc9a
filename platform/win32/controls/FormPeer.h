#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <memory>
#include <string>
#include <vector>
#include <windows.h>

#include "platform/common/ShowRequest.h"
#include "platform/controls/TForm.h"
#include "platform/win32/controls/ButtonPeer.h"
#include "platform/win32/controls/ControlLayout.h"
#include "platform/win32/controls/ControlPeer.h"
#include "platform/win32/controls/EditPeer.h"
#include "platform/win32/controls/FormLayout.h"
#include "platform/win32/controls/LabelPeer.h"

namespace zelvano {

// The top-level window behind a TForm, of the class the application registers, laid out by absolute
// positions as its stored layout gives them, in the button-face colour with the layout's font. Its controls
// keep their places however the window is sized; where the window is smaller than they need, scroll bars
// appear, which the wheel turns too. On a screen of another resolution the font follows it, the controls
// follow the font's height and the client area grows with them; the window opens at its designed place, on
// its monitor's work area (moved just far enough, no larger than that area). When the resolution changes
// while it runs it asks for the size its controls then need and takes the rectangle Windows suggests. As a
// dialog does, it gives the focus back to the control that had it whenever it is activated again.
class FormPeer {
public:
    // Makes the form, whose window Load makes; throws std::system_error where no application has registered
    // the window's class.
    FormPeer();
    FormPeer(const FormPeer&) = delete;
    FormPeer& operator=(const FormPeer&) = delete;
    // Destroys the window and its controls.
    ~FormPeer();

    // Returns the peer behind form.
    [[nodiscard]] static FormPeer& Of(TForm& form) { return *form.peer_; }

    // Returns the window, or nullptr before Load and once it is destroyed.
    [[nodiscard]] HWND Handle() const { return handle_; }

    // Makes the hidden, empty window, once, with the caption and font of layout, its place and size at the
    // resolution of the monitor it opens on; throws std::system_error where Windows refuses it.
    void Load(const FormLayout& layout);

    // Creates a control of layout in the window, after Load, with a Peer (LabelPeer, EditPeer, ButtonPeer)
    // behind it, at its place at the form's scale in the form's font, and in tab order among the others once
    // the window is shown; returns the control the window code holds, owned by the form. Throws
    // std::system_error where Windows refuses.
    template <class Peer> auto* Add(const ControlLayout& layout)
    {
        // Room first, so that no window is left without its peer.
        controls_.reserve(controls_.size() + 1);
        auto peer = std::make_unique<Peer>(handle_, layout,
                                           kFirstControlId + static_cast<int>(controls_.size()), scale_);
        auto* control = &peer->Control();
        controls_.push_back(std::move(peer));
        // Ordered once, when the window is first shown: arranged after each control, the start took some 6 %
        // longer under Wine (bench/windows/startup.sh).
        arranged_ = false;
        if (IsWindowVisible(handle_)) {
            Arrange();
        }
        return control;
    }

    // Shows the window as request asks and paints it.
    void Show(ShowRequest request);

    // Takes a wheel message sent to one of the form's controls, which have nothing to scroll by it (a focused
    // field would swallow it), and scrolls the form instead. Returns whether it took the message.
    bool TakeWheel(const MSG& message);

    // Makes the window's destruction end the message loop; the application does so for its main form.
    void SetMainForm() { mainForm_ = true; }

    // The window procedure of the forms' class, which the application registers.
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

private:
    // Control ids start past IDOK and IDCANCEL, which the dialog keys send.
    static constexpr int kFirstControlId = 100;

    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    ControlPeer* PeerOf(HWND control) const;
    void OnCommand(HWND control, UINT code);
    void OnActivate(UINT state, bool minimized);

    static RECT OnWorkArea(POINT place, SIZE size, const RECT& work);
    SIZE SizeAt(UINT dpi) const;
    // Returns how the controls grow at dpi (no font).
    ControlScale ScaleAt(UINT dpi) const;
    void MakeFont(UINT dpi);
    void Arrange();
    void PlaceControls();
    SIZE Extent() const;
    void UpdateScrollBars();
    void Scroll(int bar, UINT request);
    void Wheel(bool horizontal, int delta);
    void ScrollBar(int bar, const SCROLLINFO& info, int position);
    void ScrollTo(POINT offset);
    void ScrollIntoView(HWND control);
    void Enter(HWND control);

    HWND handle_ = nullptr;
    bool mainForm_ = false;
    bool arranged_ = false;
    UINT dpi_ = 96;
    int fontPixels_ = 0;
    std::wstring fontFace_;
    int lineHeight_ = 1;
    // The controls' scale and the form's font, which it owns.
    ControlScale scale_;
    SIZE extent_{0, 0};
    POINT offset_{0, 0};
    // What the wheel has turned short of a step, per bar.
    int wheelX_ = 0;
    int wheelY_ = 0;
    bool updatingScrollBars_ = false;
    RECT outer_{0, 0, 0, 0};
    bool placeOnRestore_ = false;
    HWND lastFocus_ = nullptr;
    // Entered first: the first control in tab order, once arranged.
    HWND firstTabStop_ = nullptr;
    std::vector<std::unique_ptr<ControlPeer>> controls_;
};

} // namespace zelvano

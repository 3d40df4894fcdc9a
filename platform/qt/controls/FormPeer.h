#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <functional>

#include <QRect>
#include <QSize>
#include <QWidget>

#include "platform/common/ShowRequest.h"
#include "platform/controls/TForm.h"

class QScrollArea;

namespace zelvano {

// The top-level window behind a TForm, laid out by absolute positions, as its stored layout gives them. Its
// controls keep their places however the window is sized; where the window is smaller than they need, scroll
// bars appear. Screen readers present it as a frame, with its title.
class FormPeer : public QWidget {
    Q_OBJECT
    // Position and size of the window with its frame and title bar.
    Q_PROPERTY(QRect outerGeometry MEMBER outer_ WRITE setOuterGeometry)
    // Character height of the window's font in pixels, for all its controls.
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    // Creates a hidden window painted in the button-face colour.
    explicit FormPeer(QWidget* parent = nullptr);

    // Returns the window behind form.
    [[nodiscard]] static FormPeer& Of(TForm& form) { return *form.peer_; }

    // Shows the hidden window as request asks: maximized, minimized without the focus (restored, it is
    // normal), or normally.
    void Show(ShowRequest request);

    // Runs handler, one of a control's that leaves the focus where it is, and then has screen readers hear
    // each field whose text it set, after its label, in the window's order: they would hear nothing of them.
    void RunTellingResults(const std::function<void()>& handler);

    // Places the frame at outer's position, moved just enough onto the screen's available area (its top-left
    // corner first), and sizes the client area to outer's size, at most that area's, less the frame, once
    // that is known.
    void setOuterGeometry(const QRect& outer);

    // Returns the font's pixel size, or -1 where it is given in points.
    [[nodiscard]] int fontPixelSize() const { return font().pixelSize(); }

    // Takes a pixel size greater than 0 for the window's font.
    void setFontPixelSize(int pixels);

protected:
    bool event(QEvent* event) override;
    // Tab and Shift+Tab: the control entered comes into view whole.
    bool focusNextPrevChild(bool next) override;

private:
    void PutControlsInScrollArea();
    void FitOuterSize();
    [[nodiscard]] QPoint PlaceOnScreen(const QRect& outer) const;

    QRect outer_;
    QSize fittedSize_;
    QScrollArea* scrollArea_ = nullptr;
};

} // namespace zelvano

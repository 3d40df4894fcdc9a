#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QLineEdit>
#include <QString>

#include "platform/controls/TEdit.h"

namespace zelvano {

// The line edit behind a TEdit, of at most Qt's default 32,767 characters. Entered by any means but the
// mouse or its window's re-activation, it selects its whole text once the focus is reported. A text pasted or
// dropped goes in up to its first line break, fetched once; where nothing comes, or the field would grow past
// its bound (a box says so), nothing changes. Alt with a typing key does not type; Shift+F10 opens the
// context menu. Screen readers read its text whole, and once on entry. Each change of its text runs the
// control's OnChange.
class EditPeer : public QLineEdit {
    Q_OBJECT

public:
    explicit EditPeer(QWidget* parent = nullptr);

    // Returns the field the window code is handed.
    [[nodiscard]] TEdit& Control() { return control_; }

    // Returns the line edit behind edit.
    [[nodiscard]] static EditPeer& Of(TEdit& edit) { return edit.peer_; }

    // Sets text as the text, with the caret at its start, not its end, so a text wider than the field shows
    // its start.
    void SetText(const QString& text);

signals:
    // Emitted by each SetText, even of the same text.
    void TextSet();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Paste by key, middle click and menu, and drop; Alt and Shift+F10.
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Paste(QClipboard::Mode mode);
    // Returns whether length characters fit in place of replaced ones.
    [[nodiscard]] bool Fits(qsizetype length, qsizetype replaced) const;
    // Says in a box, once the event has ended, that length characters in place of replaced ones do not fit.
    void RefuseTooLong(qsizetype length, qsizetype replaced);
    void EndUndoStep();

    void SelectOnEntry();

    TEdit control_{*this};
    bool leftWithWindow_ = false;
    bool selectPending_ = false;
};

} // namespace zelvano

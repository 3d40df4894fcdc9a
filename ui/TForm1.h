#pragma once
// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdint>

#include "platform/controls/TButton.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TLabel.h"

namespace zelvano {

// The conversion window: a decimal field whose value the button shows in hexadecimal and binary. Its controls
// come from the stored layout.
class TForm1 : public TForm {
public:
    // Creates the hidden window with its controls in their initial state.
    TForm1();

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TButton* Button1 = nullptr;

    // Converts the text of Edit1 into Edit2 and Edit3. Throws EConvertError, changing nothing, when the text
    // is no 32-bit integer.
    void Button1Click(TObject* sender);

private:
    // Creates the controls of the stored layout, each into its member above; each platform stores the layout
    // its own way (ui/qt/, ui/win32/).
    void LoadLayout();
};

// The window, once the application has created it.
extern TForm1* Form1;

// The value of the last successful conversion, 0 before the first.
extern std::int32_t CurrentValue;

} // namespace zelvano

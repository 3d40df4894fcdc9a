#pragma once

#include <cstdint>

#include "platform/controls/TForm.h"
#include "ui/ui_TForm1.h"

namespace zelvano {

// The conversion window: a decimal field whose value the button shows in
// hexadecimal and binary. Its controls come from TForm1.ui.
class TForm1 : public TForm, public Ui::TForm1 {
public:
    // Creates the hidden window with its controls in their initial state.
    explicit TForm1(QWidget* parent = nullptr);

    // Converts the text of Edit1 into Edit2 and Edit3. Throws EConvertError,
    // changing nothing, when the text is no 32-bit integer.
    void Button1Click(QObject* sender);
};

// The window, once the application has created it.
extern TForm1* Form1;

// The value of the last successful conversion, 0 before the first.
extern std::int32_t CurrentValue;

} // namespace zelvano

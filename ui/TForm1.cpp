// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TForm1.h"

#include <functional>

#include "conversion/NumberText.h"

namespace zelvano {

TForm1* Form1 = nullptr;
std::int32_t CurrentValue = 0;

TForm1::TForm1()
{
    LoadLayout();
    Button1->OnClick = std::bind_front(&TForm1::Button1Click, this);
}

void TForm1::Button1Click(TObject* /*sender*/)
{
    CurrentValue = ParseIntegerText(Edit1->Text());
    Edit2->SetText(FormatHexText(CurrentValue, 5));
    Edit3->SetText(FormatBinaryText(CurrentValue));
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TForm1.h"
#include "ui_TForm1.h"

namespace zelvano {

void TForm1::LoadLayout()
{
    Ui::TForm1 layout;
    layout.setupUi(this);
    Label1 = layout.Label1;
    Label2 = layout.Label2;
    Label3 = layout.Label3;
    Edit1 = layout.Edit1;
    Edit2 = layout.Edit2;
    Edit3 = layout.Edit3;
    Button1 = layout.Button1;
}

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TForm1.h"

// The peers that the stored layout names, with the form's.
#include "ui_TForm1.h"

namespace zelvano {

void TForm1::LoadLayout()
{
    Ui::TForm1 layout;
    layout.setupUi(&Peer());
    Label1 = &layout.Label1->Control();
    Label2 = &layout.Label2->Control();
    Label3 = &layout.Label3->Control();
    Edit1 = &layout.Edit1->Control();
    Edit2 = &layout.Edit2->Control();
    Edit3 = &layout.Edit3->Control();
    Button1 = &layout.Button1->Control();
}

} // namespace zelvano

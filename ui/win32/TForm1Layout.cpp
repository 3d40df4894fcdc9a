// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/controls/FormPeer.h"
#include "ui/TForm1.h"

namespace zelvano {

namespace {

// The window and its controls as designed at 96 dpi, one row each, in the order they are created; the same
// as ui/qt/TForm1.ui, which a test compares.
constexpr FormLayout kForm1{
    "Zelvano  ;  Zahlentypen ineinander umwandeln", 369, 269, 601, 230, "MS Sans Serif", 11};
constexpr ControlLayout kLabel1{"Label1", "Dezimal", 16, 32, 37, 13, kNoTabStop, "Edit1"};
constexpr ControlLayout kLabel2{"Label2", "Hexadezimal", 144, 32, 60, 13, kNoTabStop, "Edit2"};
constexpr ControlLayout kLabel3{"Label3", "Binär", 293, 32, 24, 13, kNoTabStop, "Edit3"};
constexpr ControlLayout kEdit1{"Edit1", "16", 16, 56, 121, 21, 0};
constexpr ControlLayout kEdit2{"Edit2", "Edit2", 144, 56, 142, 21, 1};
constexpr ControlLayout kEdit3{"Edit3", "Edit3", 293, 56, 217, 21, 2};
constexpr ControlLayout kButton1{"Button1", "dez - Zahl umwandeln", 20, 105, 141, 25, 3};

} // namespace

void TForm1::LoadLayout()
{
    FormPeer& form = Peer();
    form.Load(kForm1);
    Label1 = form.Add<LabelPeer>(kLabel1);
    Label2 = form.Add<LabelPeer>(kLabel2);
    Label3 = form.Add<LabelPeer>(kLabel3);
    Edit1 = form.Add<EditPeer>(kEdit1);
    Edit2 = form.Add<EditPeer>(kEdit2);
    Edit3 = form.Add<EditPeer>(kEdit3);
    Button1 = form.Add<ButtonPeer>(kButton1);
}

} // namespace zelvano

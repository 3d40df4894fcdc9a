// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A program of the layer alone, for the controls' tests under Wine: a form of the layer's own controls laid
// out as the program's window is (three fields, each named by the label before it, and a button below), the
// same place, size and font, whose button counts its clicks in Edit2. Started with "--throw", it is the test
// of the layer's boundary: Edit1's OnChange throws, naming its new text, and the button sets Edit1's text (a
// change, or none where the text is already that) before it counts. form.sh describes the layout to the
// scripts.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/controls/TApplication.h"
#include "platform/win32/controls/FormPeer.h"
#include "platform/win32/controls/TResources.h"

namespace zelvano {

namespace {

constexpr FormLayout kLayout{"Steuerelemente", 369, 269, 601, 230, "MS Sans Serif", 11};
constexpr ControlLayout kLabel1{"Label1", "Eingabe", 16, 32, 37, 13, kNoTabStop, "Edit1"};
constexpr ControlLayout kLabel2{"Label2", "Klicks", 144, 32, 60, 13, kNoTabStop, "Edit2"};
constexpr ControlLayout kLabel3{"Label3", "Übrig", 293, 32, 24, 13, kNoTabStop, "Edit3"};
constexpr ControlLayout kEdit1{"Edit1", "eins", 16, 56, 121, 21, 0};
constexpr ControlLayout kEdit2{"Edit2", "0", 144, 56, 142, 21, 1};
constexpr ControlLayout kEdit3{"Edit3", "drei", 293, 56, 217, 21, 2};
constexpr ControlLayout kButton1{"Button1", "Zählen", 20, 105, 141, 25, 3};

class TControlForm : public TForm {
public:
    TControlForm()
    {
        FormPeer& form = Peer();
        form.Load(kLayout);
        form.Add<LabelPeer>(kLabel1);
        form.Add<LabelPeer>(kLabel2);
        form.Add<LabelPeer>(kLabel3);
        Edit1 = form.Add<EditPeer>(kEdit1);
        Edit2 = form.Add<EditPeer>(kEdit2);
        form.Add<EditPeer>(kEdit3);
        Button1 = form.Add<ButtonPeer>(kButton1);
        Button1->OnClick = [this](TObject*) { Count(); };
    }

    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;

protected:
    void Count() { Edit2->SetText(std::to_string(++clicks_)); }

private:
    int clicks_ = 0;
};

// The form whose handlers throw, for the boundary's test.
class TThrowingForm : public TControlForm {
public:
    TThrowingForm()
    {
        Edit1->OnChange = [this](TObject*) { throw std::runtime_error("Geändert: " + Edit1->Text()); };
        Button1->OnClick = [this](TObject*) {
            Edit1->SetText("gesetzt");
            Count();
        };
    }
};

} // namespace

} // namespace zelvano

int main(int argc, char* argv[])
{
    const bool throwing = argc > 1 && std::string_view(argv[1]) == "--throw";
    zelvano::TApplication application(argc, argv, zelvano::TResources{});
    if (throwing) {
        zelvano::TThrowingForm* form = nullptr;
        application.CreateForm(form);
    } else {
        zelvano::TControlForm* form = nullptr;
        application.CreateForm(form);
    }
    application.Run();
    return 0;
}

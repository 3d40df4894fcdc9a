// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// A program of the layer alone, for the tests of its boundary under Wine: a form whose field Edit1 throws
// from OnChange, naming its new text, and whose button sets that field's text (a change, or none where the
// text is already that) and then counts its clicks in Edit2, which has no handler.
#include <stdexcept>
#include <string>

#include "platform/controls/TApplication.h"
#include "platform/win32/controls/FormPeer.h"
#include "platform/win32/controls/TResources.h"

namespace zelvano {

namespace {

constexpr FormLayout kLayout{"Ereignisse", 100, 100, 360, 160, "MS Sans Serif", 11};
constexpr ControlLayout kEdit1{"Edit1", "", 16, 16, 200, 21, 0};
constexpr ControlLayout kEdit2{"Edit2", "Klicks: 0", 16, 48, 200, 21, 1};
constexpr ControlLayout kButton1{"Button1", "Setzen", 16, 80, 100, 25, 2};

class THandlerForm : public TForm {
public:
    THandlerForm()
    {
        FormPeer& form = Peer();
        form.Load(kLayout);
        Edit1 = form.Add<EditPeer>(kEdit1);
        Edit2 = form.Add<EditPeer>(kEdit2);
        Button1 = form.Add<ButtonPeer>(kButton1);
        Edit1->OnChange = [this](TObject*) { throw std::runtime_error("Geändert: " + Edit1->Text()); };
        Button1->OnClick = [this](TObject*) {
            Edit1->SetText("gesetzt");
            Edit2->SetText("Klicks: " + std::to_string(++clicks_));
        };
    }

    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;

private:
    int clicks_ = 0;
};

} // namespace

} // namespace zelvano

int main(int argc, char* argv[])
{
    zelvano::TApplication application(argc, argv, zelvano::TResources{});
    zelvano::THandlerForm* form = nullptr;
    application.CreateForm(form);
    application.Run();
    return 0;
}

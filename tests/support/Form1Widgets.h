#pragma once
// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/controls/ButtonPeer.h"
#include "platform/qt/controls/EditPeer.h"
#include "platform/qt/controls/FormPeer.h"
#include "platform/qt/controls/LabelPeer.h"
#include "ui/TForm1.h"

namespace zelvano {

// The widgets behind the conversion window and its controls, for the tests and benchmarks that drive it as a
// user would and read what the screen shows.
struct Form1Widgets {
    explicit Form1Widgets(TForm1& form)
        : window(&FormPeer::Of(form))
        , Label1(&LabelPeer::Of(*form.Label1))
        , Label2(&LabelPeer::Of(*form.Label2))
        , Label3(&LabelPeer::Of(*form.Label3))
        , Edit1(&EditPeer::Of(*form.Edit1))
        , Edit2(&EditPeer::Of(*form.Edit2))
        , Edit3(&EditPeer::Of(*form.Edit3))
        , Button1(&ButtonPeer::Of(*form.Button1))
    {
    }

    FormPeer* window;
    LabelPeer* Label1;
    LabelPeer* Label2;
    LabelPeer* Label3;
    EditPeer* Edit1;
    EditPeer* Edit2;
    EditPeer* Edit3;
    ButtonPeer* Button1;
};

} // namespace zelvano

// SPDX-FileCopyrightText: 2027 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/TForm.h"

#include "platform/win32/controls/FormPeer.h"

namespace zelvano {

TForm::TForm()
    : peer_(std::make_unique<FormPeer>())
{
}

TForm::~TForm() = default;

} // namespace zelvano

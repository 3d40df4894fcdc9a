// SPDX-FileCopyrightText: 2026 Die Zelvano-Entwickler <zelvano@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Resources.h"
#include "platform/controls/TApplication.h"
#include "ui/TForm1.h"

int main(int argc, char* argv[])
{
    zelvano::TApplication application(argc, argv, zelvano::ProgramResources);
    zelvano::Application->Initialize();
    zelvano::Application->CreateForm(zelvano::Form1);
    zelvano::Application->Run();
    return 0;
}

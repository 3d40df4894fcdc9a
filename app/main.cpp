#include "platform/controls/TApplication.h"
#include "ui/TForm1.h"

// The program's icon as an XPM array: no resource, no image reader.
#include "app/MAINICON.xpm"

int main(int argc, char* argv[])
{
    zelvano::TApplication application(argc, argv, MAINICON);
    zelvano::Application->Initialize();
    zelvano::Application->CreateForm(zelvano::Form1);
    zelvano::Application->Run();
    return 0;
}

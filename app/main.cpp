#include "app/Resources.h"
#include "controls/TApplication.h"
#include "ui/TForm1.h"

int main(int argc, char* argv[])
{
    zelvano::TApplication application(argc, argv, zelvano::ProgramResources);
    zelvano::Application->Initialize();
    zelvano::Application->CreateForm(zelvano::Form1);
    zelvano::Application->Run();
    return 0;
}

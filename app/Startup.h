#pragma once
// Start-up: the application object and the program's three lasting windows.
#include <memory>

class TApplication;
class TMainForm;
class TAboutBox;
class TForm1;

namespace omq {

// Owns what start-up creates; destroys the windows in reverse order.
struct Program {
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm1> form1;

    ~Program();
};

// Needs a QApplication. Sets the title and the help file, then creates the
// main window, the About box and the data entry dialog, in this order. The
// main window is not shown yet.
std::unique_ptr<Program> StartUp();

// The whole program: checks for a display, starts up, shows the main window
// and runs until it closes.
int Run(int argc, char **argv);

} // namespace omq

#pragma once
// Start-up: the application object and the program's three lasting windows.
#include <QStringList>

#include <memory>
#include <vector>

class TApplication;
class TMainForm;
class TAboutBox;
class TForm1;
class QTranslator;

namespace omq {

// Owns what start-up creates; destroys the windows in reverse order.
struct Program {
    // Ours and Qt's, for the user's language; they outlive the windows.
    std::vector<std::unique_ptr<QTranslator>> translators;
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm1> form1;

    ~Program();
};

// The first step of every start, with windows or without (the export):
// what the program is called, so that everything keyed by its name is its
// own, and the translations for the system's language, which stay installed
// while the translators returned live. Needs a QApplication.
std::vector<std::unique_ptr<QTranslator>> PrepareApplication();

// Needs a QApplication. Holds back descriptors for the error display
// (Descriptors.h), installs what screen readers are told beyond Qt's own
// (Accessibility.h), runs PrepareApplication(), sets the title and the help
// file, then creates the main window. The About box is built when first
// wanted (AboutBox); once the main window's first paint is out, the painting
// threads start (Descriptors.h) and the data entry dialog is built, sooner
// when wanted (Form1). The main window is not shown yet.
std::unique_ptr<Program> StartUp();

// Opens each chart file as the Open command does once its dialog has given
// the name; each error shows in the error display.
void OpenChartFiles(const QStringList &files);

// The whole program: checks for a display, starts up, shows the main window,
// opens the chart files named on the command line, and runs until the main
// window closes. With --export it draws one chart into a file instead,
// without a display, and ends.
int Run(int argc, char **argv);

} // namespace omq

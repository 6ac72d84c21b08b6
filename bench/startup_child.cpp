// What omq's start-up does, reporting once the main window is painted: the
// program omq_bench starts and times. Built on its own, so that it loads
// what the program loads and nothing of the benchmark's.
#include "Main.h"
#include "Startup.h"
#include "probe.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const auto program = omq::StartUp();
    reportWhenPainted(program->mainForm.get());
    program->mainForm->show();
    return app.exec();
}

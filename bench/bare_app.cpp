// The baseline: a bare Qt program that shows an empty main window of the
// same size. With --startup-child it reports once painted, as omq_bench's
// own child does; with --with-menu its window has a menu bar of one menu,
// which is what first needs the system's fonts. With --start-and-quit it
// shows nothing and ends as soon as its event loop runs.
#include "probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (app.arguments().contains("--start-and-quit")) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    QMainWindow window;
    window.resize(526, 361);
    if (app.arguments().contains("--with-menu"))
        window.menuBar()->addMenu("&File");
    if (app.arguments().contains("--startup-child"))
        reportWhenPainted(&window);
    window.show();
    return app.exec();
}

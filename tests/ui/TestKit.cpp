#include "TestKit.h"

#include "Main.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

ProgramFixture::ProgramFixture(bool show) : program_(omq::StartUp())
{
    if (show) {
        MainForm->show();
        MainForm->activateWindow();
        if (!QTest::qWaitForWindowActive(MainForm))
            qWarning("main window did not become active");
    }
}

ProgramFixture::~ProgramFixture()
{
    // Closed chart windows go with deferred deletes; let them run first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    program_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ModalScript::ModalScript()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &ModalScript::tick);
    timer_.start();
}

ModalScript::~ModalScript()
{
    timer_.stop();
    // A step that never found its window: close what is left so that the
    // test does not hang in a modal loop.
    for (int i = 0; i < 10; ++i) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            break;
        w->close();
        QCoreApplication::processEvents();
    }
}

ModalScript &ModalScript::on(const QString &objectName, Action action)
{
    steps_.append({objectName, std::move(action)});
    return *this;
}

void ModalScript::tick()
{
    if (steps_.isEmpty())
        return;
    QWidget *w = QApplication::activeModalWidget();
    if (!w || w->objectName() != steps_.first().objectName || !w->isVisible())
        return;
    const Step step = steps_.takeFirst();
    seen_.append(step.objectName);
    step.action(w);
}

ModalScript::Action readMessage(QString *text)
{
    return [text](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (text)
            *text = box ? box->text() : QString();
        if (box && box->defaultButton())
            box->defaultButton()->click();
        else if (box && !box->buttons().isEmpty())
            box->buttons().first()->click();
        else
            w->close();
    };
}

void typeKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

bool waitFor(const std::function<bool()> &cond, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!cond()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(2);
    }
    return true;
}

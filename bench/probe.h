#pragma once
// For start-up measurements: once the window has been painted, print the
// resident memory and "ready", then end at once.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

inline long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

class PaintProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !fired_) {
            fired_ = true;
            // After this paint has been flushed.
            QTimer::singleShot(0, [] {
                std::printf("ready %ld\n", residentKiB());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool fired_ = false;
};

inline void reportWhenPainted(QWidget *window)
{
    window->installEventFilter(new PaintProbe(window));
}

#include "MdiKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <utility>

namespace {
QList<QKeySequence> closeKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)};
}

// One step through the Window menu's order, skipping hidden windows as Qt's
// own stepping does; a minimised window is activated as it is.
void stepThrough(QMdiArea *area, int by)
{
    const QList<QMdiSubWindow *> windows = area->subWindowList(QMdiArea::CreationOrder);
    const qsizetype n = windows.size();
    const qsizetype at = windows.indexOf(area->currentSubWindow());
    if (at < 0)
        return;
    for (qsizetype i = 1; i < n; ++i) {
        QMdiSubWindow *next = windows[((at + by * i) % n + n) % n];
        if (!next->isHidden()) {
            area->setActiveSubWindow(next);
            return;
        }
    }
}

// A command of the window with no menu item, only its keys.
void addKeys(QWidget *window, const char *name, const QList<QKeySequence> &keys, std::function<void()> act)
{
    auto *action = new QAction(window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, window, std::move(act));
    window->addAction(action);
}
} // namespace

void installWindowKeys(QMdiArea *area, QWidget *window)
{
    // Through the window's close(), as its close box goes: the chart is asked.
    addKeys(window, "CloseWindowKeys", closeKeys(), [area] {
        if (QMdiSubWindow *active = area->currentSubWindow())
            active->close();
    });
    // X gives Shift+Tab as Backtab; Qt's shortcuts match it against Shift+Tab.
    addKeys(window, "NextWindowKeys", {QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)},
            [area] { stepThrough(area, 1); });
    addKeys(window, "PreviousWindowKeys",
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
            [area] { stepThrough(area, -1); });
}

void leaveKeysToMainWindow(QMdiSubWindow *window)
{
    QMenu *menu = window->systemMenu();
    const QList<QKeySequence> qtClose = QKeySequence::keyBindings(QKeySequence::Close);
    if (!menu || qtClose.isEmpty())
        return;
    for (QAction *item : menu->actions()) {
        if (item->shortcuts() != qtClose)
            continue;
        item->setShortcuts({});
        // A menu shows what follows a tab as the item's key.
        item->setText(item->text() + '\t' + closeKeys().first().toString(QKeySequence::NativeText));
    }
}

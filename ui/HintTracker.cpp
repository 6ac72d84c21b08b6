/*
 * Turns the hint texts on widgets and actions into the application's current hint. applyHints
 * splits each text once and stores the long part as the status tip, which later lookups read.
 * Pointer events seen by the application-wide filter, and the event loop going idle, lead to idle,
 * which looks up the widget under the pointer. While a popup is open idle stands back and the menu
 * handlers set the hint instead.
 */
#include "HintTracker.h"

#include "Application.h"
#include "hint.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
const char *const kHintProperty = "hint";

struct HintParts {
    QString shortPart;
    QString longPart;
};

// Every chart window carries the same hints: one copy of each text, shared,
// serves them all.
const HintParts &partsOf(const QString &hint)
{
    // Keyed by the whole hint text. A later insertion may move the entries, so both callers copy
    // the part they need at once and keep no reference.
    static QHash<QString, HintParts> known;
    auto it = known.constFind(hint);
    if (it == known.constEnd()) {
        const QByteArray text = hint.toUtf8();
        const std::string_view whole(text.constData(), std::size_t(text.size()));
        const auto toText = [](std::string_view part) { return QString::fromUtf8(part.data(), qsizetype(part.size())); };
        it = known.insert(hint, {toText(omq::shortHint(whole)), toText(omq::longHint(whole))});
    }
    return *it;
}

QString longPart(const QString &hint)
{
    return partsOf(hint).longPart;
}

QString shortPart(const QString &hint)
{
    return partsOf(hint).shortPart;
}

QString actionHint(const QAction *action)
{
    if (!action)
        return {};
    // An action that opens a submenu takes the hint of that menu, not its own.
    if (QMenu *menu = action->menu())
        return menu->statusTip();
    return action->statusTip();
}
} // namespace

HintTracker::HintTracker(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &HintTracker::idle);
}

void HintTracker::applyHints(QWidget *form)
{
    // findChildren returns the descendants at every depth but not the form itself, hence the
    // prepend.
    QList<QWidget *> widgets = form->findChildren<QWidget *>();
    widgets.prepend(form);
    for (QWidget *w : widgets) {
        const QVariant hint = w->property(kHintProperty);
        if (!hint.isValid())
            continue;
        const QString text = hint.toString();
        w->setStatusTip(longPart(text));
        if (!qobject_cast<QMenu *>(w))
            w->setToolTip(shortPart(text));
        // A button that shows only a picture: a screen reader reads its hint.
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->text().isEmpty()) {
            button->setAccessibleName(shortPart(text));
            button->setAccessibleDescription(longPart(text));
        }
    }
    for (QAction *a : form->findChildren<QAction *>()) {
        const QVariant hint = a->property(kHintProperty);
        if (hint.isValid())
            a->setStatusTip(longPart(hint.toString()));
    }
}

QString HintTracker::hintOf(const QWidget *control)
{
    // Climbs to the nearest widget with a status tip and stops after the window itself, so a
    // dialog without a hint does not show that of the window that owns it.
    for (const QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->statusTip().isEmpty())
            return w->statusTip();
    }
    return {};
}

QString HintTracker::hintAt(const QWidget *control, const QPoint &globalPos)
{
    // A HintSource anywhere up to the window goes before the fixed hints, even one set on a closer
    // child. Only a null text passes the question on; an empty one that is not null is an answer
    // and clears the hint.
    for (const QWidget *w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (const auto *source = dynamic_cast<const HintSource *>(w)) {
            const QString text = source->hintAt(globalPos);
            if (!text.isNull())
                return text;
        }
    }
    return hintOf(control);
}

void HintTracker::watchMenuBar(QMenuBar *bar)
{
    connect(bar, &QMenuBar::hovered, this, [](QAction *action) { Application->SetHint(actionHint(action)); });
    // Connects the menus the bar holds now; highlights in submenus arrive through eventFilter.
    for (QAction *top : bar->actions()) {
        QMenu *menu = top->menu();
        if (!menu)
            continue;
        connect(menu, &QMenu::aboutToShow, this, [menu] { Application->SetHint(menu->statusTip()); });
        connect(menu, &QMenu::hovered, this, [this, menu] { menuHighlight(menu); });
        connect(menu, &QMenu::aboutToHide, this, &HintTracker::menuClosed);
    }
}

void HintTracker::watchMenu(QMenu *menu)
{
    // Closing is all that needs a connection here, as eventFilter already sees the pointer and
    // keys in every menu.
    connect(menu, &QMenu::aboutToHide, this, &HintTracker::menuClosed);
}

void HintTracker::menuHighlight(QMenu *menu)
{
    // Disabled items are never made active, so look under the pointer too;
    // QMenu may clear the status after its own handling, hence the delay.
    QPointer<QMenu> guard(menu);
    // The menu may be deleted or hidden before the timer fires; the guard catches the first and
    // isVisible the second.
    QTimer::singleShot(0, this, [guard] {
        if (!guard || !guard->isVisible())
            return;
        QAction *action = guard->activeAction();
        if (!action && guard->rect().contains(guard->mapFromGlobal(QCursor::pos())))
            action = guard->actionAt(guard->mapFromGlobal(QCursor::pos()));
        if (action)
            Application->SetHint(actionHint(action));
    });
}

void HintTracker::menuClosed()
{
    // Delayed so that a move from one menu to the next finds the new popup open and leaves its
    // hint alone.
    QTimer::singleShot(0, this, [] {
        if (!QApplication::activePopupWidget())
            Application->SetHint(QString());
    });
}

void HintTracker::idle()
{
    // Cleared before the early return, or one call during an open popup would block scheduleIdle
    // from then on.
    idlePending_ = false;
    if (!Application || QApplication::activePopupWidget())
        return;
    const QPoint pos = QCursor::pos();
    // Over none of the program's windows widgetAt gives null, both climbs end at once and the hint
    // becomes empty.
    Application->SetHint(hintAt(QApplication::widgetAt(pos), pos));
}

void HintTracker::scheduleIdle()
{
    // Several moves handled before the timer fires share one lookup, which reads the pointer's
    // position only then.
    if (idlePending_)
        return;
    idlePending_ = true;
    QTimer::singleShot(0, this, &HintTracker::idle);
}

bool HintTracker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::StatusTip:
        // The status bar shows the application's hint, nothing else.
        return true;
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
        if (auto *menu = qobject_cast<QMenu *>(watched))
            menuHighlight(menu);
        else
            scheduleIdle();
        break;
    case QEvent::KeyPress:
        // The filter runs before the menu handles the key, so the active item is still the old
        // one; the delay in menuHighlight lets it read the new one.
        if (auto *menu = qobject_cast<QMenu *>(watched))
            menuHighlight(menu);
        break;
    default:
        break;
    }
    // Everything but StatusTip goes on to its receiver.
    return false;
}

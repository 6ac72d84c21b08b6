/*
 * Tracks which day of a chart the mouse is over and asks for repaints where that changes. Mouse
 * events of the box and of the labels on it pass through eventFilter to Follow, which looks up the
 * cursor's global position instead of reading the event, so it does not matter which widget sent
 * it. SetSpan and SetTracking end in Follow too, since both can change the day under a pointer
 * that has not moved.
 */
#include "PointerReading.h"

#include "Controls.h"
#include "curve.h"
#include "reading.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

TPointerReading::TPointerReading(QWidget *box, QWidget *panel) : QObject(box), box_(box), panel_(panel)
{
    box->installEventFilter(this);
    for (QObject *child : panel->children())
        if (auto *label = qobject_cast<TLabel *>(child))
            label->installEventFilter(this);
}

void TPointerReading::SetSpan(int days)
{
    if (days == span_)
        return;
    span_ = days;
    // The same place may now be another day.
    if (day_ >= 0) {
        // The old line was placed with the old span, so the whole box is repainted; clearing day_
        // keeps Follow from looking for that line with the new span.
        box_->update();
        day_ = -1;
    }
    Follow();
}

void TPointerReading::Watch(QWidget *label)
{
    label->installEventFilter(this);
    // SetTracking reaches only labels that exist when it is called, so a later one takes the
    // current state here.
    label->setMouseTracking(tracking_);
}

void TPointerReading::SetTracking(bool on)
{
    tracking_ = on;
    // Without mouse tracking Qt sends moves only while a button is held.
    box_->setMouseTracking(on);
    for (QObject *child : panel_->children())
        if (auto *label = qobject_cast<TLabel *>(child))
            label->setMouseTracking(on);
    // When tracking goes off, Follow arrives at -1 and repaints the column of the old line.
    Follow();
}

int TPointerReading::DayUnder(const QPoint &globalPos) const
{
    const QPoint at = box_->mapFromGlobal(globalPos);
    if (!box_->rect().contains(at))
        return -1;
    return omq::dayAtColumn(at.x(), box_->width(), span_);
}

void TPointerReading::Follow()
{
    int day = -1;
    if (tracking_ && omq::hasCurvePoints(box_->width())) {
        const QPoint pos = QCursor::pos();
        // Over the chart itself, or a label lying on it; not over a window
        // or a menu in front of it.
        const QWidget *under = QApplication::widgetAt(pos);
        if (under && (under == box_ || (under->parentWidget() == panel_ && qobject_cast<const TLabel *>(under))))
            day = DayUnder(pos);
    }
    if (day == day_)
        return;
    const int W = box_->width(), H = box_->height();
    for (int d : {day_, day})
        if (d >= 0)
            box_->update(QRect(omq::columnOfDay(d, W, span_), 0, 1, H));
    // update() only schedules painting, so the paint that follows already finds the new day.
    day_ = day;
}

bool TPointerReading::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        Follow();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

#pragma once
// The day under the pointer over a chart, followed while the pointer moves
// over the paint box and the labels lying on it (Values Under Pointer).
#include <QObject>

class QPoint;
class QWidget;

class TPointerReading : public QObject {
    Q_OBJECT

public:
    // The chart's paint box, and the panel whose labels lie over it.
    TPointerReading(QWidget *box, QWidget *panel);

    // The chart's span in days: 30 until told otherwise.
    void SetSpan(int days);
    // A label made later that lies over the chart as the panel's others do.
    void Watch(QWidget *label);

    // Follows the pointer, or stops and forgets the day.
    void SetTracking(bool on);

    // The chart's day (0 to span - 1) under the pointer at globalPos; -1 when the
    // pointer is not over the chart.
    int DayUnder(const QPoint &globalPos) const;
    // The day the pointer's line marks now; -1 for none.
    int Day() const { return day_; }

    // Looks where the pointer is now and repaints the columns of the old
    // and the new day where it changed.
    void Follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *box_;
    QWidget *panel_;
    bool tracking_ = false;
    int day_ = -1;
    int span_ = 30;
};

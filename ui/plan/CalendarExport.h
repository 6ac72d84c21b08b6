#pragma once
// The dialog of a calendar export: how many months (for a chart; the
// Upcoming Days window exports the span it shows) and an optional reminder
// on each event's day, then where to save the file.
#include "ui_CalendarExport.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class TMDIChild;

class TCalendarExport : public QDialog, public Ui::TCalendarExport {
    Q_OBJECT

public:
    explicit TCalendarExport(QWidget *parent = nullptr);

    // For a chart: the months ahead of its first day are asked for.
    void ForChart(double startDate);
    // For the events a list shows: only the reminder is asked for.
    void ForList(int eventCount);

    // Shows the dialog modally, then the save dialog with a name made from
    // the person's name; true once both are confirmed. What was chosen is
    // offered again next time while the program runs.
    bool Execute(const QString &personName);

    int Months() const;
    std::optional<int> AlarmMinute() const;
    QString FileName;
};

namespace omq {
// The chart menu's Export Calendar: the dialog, then the chart's events
// over the months chosen, of the cycles it shows, written as an iCalendar
// file. Throws omq::Error.
void exportChartCalendar(TMDIChild *chart);
} // namespace omq

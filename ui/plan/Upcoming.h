#pragma once
// Upcoming Days: a chart's events (critical days, peaks and lows, days all
// its cycles are high or low) over the months from its first day, as a
// list to sort, filter, copy, print and export. One window per chart
// window, closed with it, following the chart as it moves through time and
// the cycles it shows.
#include "UpcomingModel.h"
#include "ui_Upcoming.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>

class QPrinter;
class TMDIChild;

class TUpcoming : public QWidget, public Ui::TUpcoming {
    Q_OBJECT

public:
    // The chart's window, made the first time; shown and brought to the front.
    static TUpcoming *ShowFor(TMDIChild *chart);
    // The chart's window if it has one.
    static TUpcoming *Of(const TMDIChild *chart);

    explicit TUpcoming(TMDIChild *chart);

    // The months the list covers: 1, 3, 6 or 12.
    int Months() const;
    void SetMonths(int months);

    // The first and last day listed, as whole-day date values, and the birth
    // date the chart's day count gives; valid() false where the chart lies
    // outside the years a list can cover.
    std::int64_t FirstDay() const { return first_; }
    std::int64_t LastDay() const { return last_; }
    std::int64_t BirthDay() const { return birth_; }

    TUpcomingModel &Model() { return model_; }
    TUpcomingFilter &Filter() { return filter_; }

    // "Upcoming days of Ann: 5/1/24 to 7/31/24".
    QString Heading() const;
    // The rows shown (the selected ones when selectedOnly and some are),
    // captions first, each line's cells separated by tabs.
    QString TabText(bool selectedOnly) const;
    // The rows shown as an RFC 4180 file, captions first, in UTF-8.
    std::string CsvText() const;

    // The rows shown as a table on the printer, in one job.
    void PrintTo(QPrinter &printer) const;

    void CopyClick();
    void PrintClick();
    void CsvClick();
    void CalendarClick();

    // Lists the chart's events again, as the chart now stands.
    void Refresh();

private:
    void bindControls();
    // The columns, the sort box and the boxes' words for the cycles listed,
    // which were before.
    void showCycles(omq::CycleSet before);
    void fitColumns();
    // Widens the cycles column where a row's text would not fit.
    void fitCyclesColumn();
    int textMargin() const;
    void sortChosen();
    void sortShown(int column, Qt::SortOrder order);
    unsigned chosenGroups() const;
    QList<int> selectedRows() const;

    QPointer<TMDIChild> chart_;
    TUpcomingModel model_;
    TUpcomingFilter filter_;
    std::int64_t first_ = 0;
    std::int64_t last_ = 0;
    std::int64_t birth_ = 0;
    // The form's words for the boxes, which speak of three cycles.
    QString highLowText_, highLowHint_, doubleHint_;
};

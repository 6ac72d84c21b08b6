/*
 * Takes a calendar export from the dialog to the written file. ForChart or ForList prepares the
 * dialog, Execute runs it and then asks for a file name, and once that returns true Months,
 * AlarmMinute and FileName hold the choices. exportChartCalendar does this for a chart window,
 * works out the events in whole day numbers and passes the finished text to writePlanFile. The
 * choices carry over to the next dialog through lastChoice.
 */
#include "CalendarExport.h"

#include "CalendarTexts.h"
#include "ChartExport.h"
#include "Childwin.h"
#include "HintTracker.h"
#include "Locale.h"
#include "PlanFiles.h"
#include "datevalue.h"
#include "events.h"
#include "planning.h"

#include <QPushButton>

namespace {
// What the dialog offers again while the program runs.
struct Choice {
    int months = omq::kCalendarMonths;
    bool alarm = false;
    QTime time{9, 0};
};
Choice lastChoice;
} // namespace

TCalendarExport::TCalendarExport(QWidget *parent) : QDialog(parent)
{
    setupUi(this);
    HintTracker::applyHints(this);
    MonthsSpin->setRange(omq::kFewestMonths, omq::kMostMonths);
    MonthsSpin->setValue(lastChoice.months);
    AlarmBox->setChecked(lastChoice.alarm);
    AlarmTime->setTime(lastChoice.time);
    // The connection below acts only on later toggles, so the starting state is set by hand.
    AlarmTime->setEnabled(lastChoice.alarm);
    connect(AlarmBox, &QCheckBox::toggled, AlarmTime, &QWidget::setEnabled);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TCalendarExport::ForChart(double startDate)
{
    FromLabel->setText(tr("From %1, the chart's first day").arg(omq::shortDateText(startDate)));
}

void TCalendarExport::ForList(int eventCount)
{
    FromLabel->setText(tr("Events shown in the list: %1").arg(eventCount));
    // Hiding the spin box also tells Execute that no months were asked for.
    MonthsLabel->hide();
    MonthsSpin->hide();
}

bool TCalendarExport::Execute(const QString &personName)
{
    if (exec() != QDialog::Accepted)
        return false;
    // The dialog is closed again by now, so isVisible() would be false in any case; isVisibleTo
    // asks whether the box was hidden by itself. After ForList the remembered months stay as they
    // were.
    if (MonthsSpin->isVisibleTo(this))
        lastChoice.months = MonthsSpin->value();
    // Stored before the save dialog, so these choices are remembered even if that one is
    // cancelled.
    lastChoice.alarm = AlarmBox->isChecked();
    lastChoice.time = AlarmTime->time();
    return omq::askSaveFile(parentWidget(), QStringLiteral("CalendarFileDialog"), tr("Export Calendar"),
                            tr("iCalendar file (*.ics)"), QStringLiteral("ics"), omq::fileNameFor(personName), FileName);
}

int TCalendarExport::Months() const
{
    return MonthsSpin->value();
}

std::optional<int> TCalendarExport::AlarmMinute() const
{
    if (!AlarmBox->isChecked())
        return std::nullopt;
    const QTime time = AlarmTime->time();
    // Minutes since midnight: 9:00 gives 540, 17:30 gives 1050.
    return time.hour() * 60 + time.minute();
}

namespace omq {

void exportChartCalendar(TMDIChild *chart)
{
    TCalendarExport dialog(chart);
    dialog.ForChart(chart->StartDate);
    if (!dialog.Execute(chart->PersonName))
        return;
    // The days the chart's curves count, whatever its birth date says.
    const std::int64_t first = wholeDays(chart->StartDate);
    // Counted back from the first day: day number 20000 with 7000 days alive gives 13000.
    const std::int64_t birth = first - chart->DaysAlive;
    // The cycles the chart shows.
    const CycleSet cycles = chart->Cycles();
    // The same cycles go to the search and to the texts, since the texts leave out names when an
    // event covers the whole set.
    const std::vector<DayEvent> events = dayEvents(birth, first, spanLastDay(first, dialog.Months()), cycles);
    writePlanFile(dialog.FileName, calendarOf(chart->PersonName, birth, events, dialog.AlarmMinute(), cycles));
}

} // namespace omq

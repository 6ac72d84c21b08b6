/*
 * Gives a chart window its two planning actions and connects them to the Upcoming Days window and
 * the calendar export. The actions are the chart's children and are found again by object name, so
 * no pointers are kept here and they are deleted with the chart.
 */
#include "PlanningItems.h"

#include "Application.h"
#include "CalendarExport.h"
#include "Childwin.h"
#include "Upcoming.h"

#include <QAction>
#include <QCoreApplication>

namespace omq {

namespace {
QAction *item(TMDIChild *chart, const char *name, const QString &text, const QString &hint)
{
    // The name is the key; for an action found this way, text and hint are ignored.
    if (auto *existing = chart->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        return existing;
    auto *action = new QAction(text, chart);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(hint);
    return action;
}
} // namespace

QList<QAction *> planningItems(TMDIChild *chart)
{
    // Must be asked before item() makes the action. Afterwards it would always be true and nothing
    // would be connected; with no test at all, each further call would connect again and one click
    // would run the command several times.
    const bool made = chart->findChild<QAction *>(QStringLiteral("UpcomingItem"), Qt::FindDirectChildrenOnly);
    QAction *upcoming =
        item(chart, "UpcomingItem", QCoreApplication::translate("Planning", "&Upcoming Days…"),
             QCoreApplication::translate("Planning", "List the critical days, peaks and lows of the months ahead"));
    QAction *calendar =
        item(chart, "ExportCalendarItem", QCoreApplication::translate("Planning", "Export Ca&lendar…"),
             QCoreApplication::translate("Planning", "Save the events of the months ahead as an iCalendar file"));
    if (!made) {
        QObject::connect(upcoming, &QAction::triggered, chart, [chart] { Handle([&] { TUpcoming::ShowFor(chart); }); });
        QObject::connect(calendar, &QAction::triggered, chart, [chart] { Handle([&] { exportChartCalendar(chart); }); });
    }
    return {upcoming, calendar};
}

} // namespace omq

#pragma once
// The chart menu's items for planning ahead: Upcoming Days and Export
// Calendar, made once per chart window as its children.
#include <QList>

class QAction;
class TMDIChild;

namespace omq {

// UpcomingItem and ExportCalendarItem of the chart, made on the first call.
QList<QAction *> planningItems(TMDIChild *chart);

} // namespace omq

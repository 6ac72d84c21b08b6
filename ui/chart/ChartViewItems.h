#pragma once
// What a chart shows: the Cycles submenu, one checkable item per cycle, and
// the Days Shown submenu, one item per span. Like the other options they
// are the user's preferences, shared by every chart window.
#include <QObject>

class QMenu;
class TMDIChild;

class TChartViewItems : public QObject {
    Q_OBJECT

public:
    explicit TChartViewItems(TMDIChild *chart);

    // The submenus, made when first asked for.
    QMenu *CyclesMenu();
    QMenu *SpanMenu();

    // Checks the items of the chart's cycles and span.
    void Show();

    // The next span up (step 1) or down (-1) from the chart's, as Ctrl+Plus
    // and Ctrl+Minus choose it; the span itself at either end.
    static int SteppedSpan(int span, int step);

private:
    TMDIChild *chart_;
    QMenu *cycles_ = nullptr;
    QMenu *span_ = nullptr;
};

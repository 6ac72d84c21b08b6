#pragma once
// The chart menu's option items and what the options change on a chart
// window beside the drawing: the items' checks and the chart's hints. The
// options themselves are the user's preferences, shared by every chart
// window.
#include "ChartPainter.h"
#include "Preferences.h"

#include <QList>
#include <QObject>
#include <QPalette>
#include <QString>

#include <array>
#include <utility>

class QAction;
class TMDIChild;

class TChartOptionItems : public QObject {
    Q_OBJECT

public:
    // Binds the window's option items to the preferences.
    explicit TChartOptionItems(TMDIChild *chart);

    // The items in the menu's order.
    QList<QAction *> Items() const;

    // Whether the user has the option on; off without an application.
    static bool Get(TPreferences::Option option);

    // Shows options as they now are: checks, legend colours, hints.
    void Show(const omq::ChartOptions &options);

private:
    // Each item with the option it turns on and off.
    std::array<std::pair<QAction *, TPreferences::Option>, TPreferences::kOptionCount> items() const;

    TMDIChild *chart_;
    // What the form gives the chart's hint, for the colours of the form.
    QString chartHint_;
    QString chartTip_;
};

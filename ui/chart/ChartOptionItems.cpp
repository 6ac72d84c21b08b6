/*
 * Ties a chart window's checkable items to the shared preferences in both directions. A click
 * writes the option to the preferences; Show() reads the preferences back into the checks and
 * picks the paint box's hints to suit the options it is given.
 */
#include "ChartOptionItems.h"

#include "Accessibility.h"
#include "Application.h"
#include "Childwin.h"

#include <QCoreApplication>

TChartOptionItems::TChartOptionItems(TMDIChild *chart) : QObject(chart), chart_(chart)
{
    // Read before Show() first replaces them, since it later restores the form's own hints from
    // these copies.
    chartHint_ = chart->PaintBox1->statusTip();
    chartTip_ = chart->PaintBox1->toolTip();
    for (const auto &[action, which] : items()) {
        omq::reportCheckChanges(action);
        // Qt emits triggered when the user activates the item, not on setChecked(), so Show() can
        // set checks without writing preferences back.
        connect(action, &QAction::triggered, this, [which = which](bool on) {
            Handle([&] {
                if (Application)
                    Application->Preferences().Set(which, on);
            });
        });
    }
}

std::array<std::pair<QAction *, TPreferences::Option>, TPreferences::kOptionCount> TChartOptionItems::items() const
{
    // The array's size is kOptionCount: an option counted there without a row here would leave a
    // null action for the loops to use.
    return {{{chart_->ShowValuesItem, TPreferences::ShowValues},
             {chart_->ShowTodayItem, TPreferences::ShowToday},
             {chart_->ShowCriticalItem, TPreferences::ShowCritical},
             {chart_->ShowAverageItem, TPreferences::ShowAverage},
             {chart_->ColourBlindItem, TPreferences::ColourBlind},
             {chart_->SmoothCurvesItem, TPreferences::SmoothCurves}}};
}

QList<QAction *> TChartOptionItems::Items() const
{
    QList<QAction *> list;
    for (const auto &item : items())
        list.append(item.first);
    return list;
}

bool TChartOptionItems::Get(TPreferences::Option option)
{
    return Application && Application->Preferences().Get(option);
}

void TChartOptionItems::Show(const omq::ChartOptions &options)
{
    for (const auto &[action, which] : items())
        action->setChecked(Get(which));

    const QString colourBlindHint =
        QCoreApplication::translate("TMDIChild", "Blue:Physical.  Orange:Emotional.   Purple:Intellectual.");
    TPaintBox *box = chart_->PaintBox1;
    box->setStatusTip(options.colourBlind ? colourBlindHint : chartHint_);
    // No tip over the line and labels being read: the status bar has the values.
    box->setToolTip(Get(TPreferences::ShowValues) ? QString() : options.colourBlind ? colourBlindHint : chartTip_);
}

/*
 * Builds two submenus of a chart window, each on its first request, and keeps their check marks in
 * step with the chart. A click doesn't touch the chart itself: it writes the new cycle set or span
 * to the application's preferences. Show works the other way, reading the cycles and span from the
 * chart and checking the matching items. It runs at the end of building, and has to be called
 * again after the chart's values change for the marks to follow.
 */
#include "ChartViewItems.h"

#include "Accessibility.h"
#include "Application.h"
#include "Childwin.h"
#include "cycles.h"
#include "span.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

namespace {
// Item names and texts in the menu's order; the access keys differ in
// English, and each language chooses its own.
struct CycleItem {
    omq::Cycle cycle;
    const char *name;
    const char *text;
};
// The object names do double duty: CyclesMenu gives them to the actions, and Show finds the
// actions by them again. The array's size is fixed, so a cycle without a row here would still
// compile, leaving a null name and text.
const CycleItem kCycleItems[omq::kCycleCount] = {
    {omq::Cycle::Physical, "PhysicalItem", QT_TRANSLATE_NOOP("TMDIChild", "&Physical")},
    {omq::Cycle::Emotional, "EmotionalItem", QT_TRANSLATE_NOOP("TMDIChild", "&Emotional")},
    {omq::Cycle::Intellectual, "IntellectualItem", QT_TRANSLATE_NOOP("TMDIChild", "&Intellectual")},
    {omq::Cycle::Intuitive, "IntuitiveItem", QT_TRANSLATE_NOOP("TMDIChild", "I&ntuitive")},
    {omq::Cycle::Aesthetic, "AestheticItem", QT_TRANSLATE_NOOP("TMDIChild", "&Aesthetic")},
    {omq::Cycle::Awareness, "AwarenessItem", QT_TRANSLATE_NOOP("TMDIChild", "A&wareness")},
    {omq::Cycle::Spiritual, "SpiritualItem", QT_TRANSLATE_NOOP("TMDIChild", "&Spiritual")},
    {omq::Cycle::Passion, "PassionItem", QT_TRANSLATE_NOOP("TMDIChild", "Passi&on")},
    {omq::Cycle::Mastery, "MasteryItem", QT_TRANSLATE_NOOP("TMDIChild", "&Mastery")},
    {omq::Cycle::Wisdom, "WisdomItem", QT_TRANSLATE_NOOP("TMDIChild", "Wis&dom")},
};

// Each span's access key: a digit of its own.
const char *const kSpanKeys[] = {"&7", "1&4", "&30", "&60", "&90", "18&0", "36&5"};
} // namespace

TChartViewItems::TChartViewItems(TMDIChild *chart) : QObject(chart), chart_(chart)
{
}

QMenu *TChartViewItems::CyclesMenu()
{
    if (cycles_)
        return cycles_;
    cycles_ = new QMenu(QCoreApplication::translate("TMDIChild", "C&ycles"), chart_);
    cycles_->setObjectName("CyclesMenu");
    cycles_->menuAction()->setObjectName("CyclesMenuItem");
    cycles_->menuAction()->setStatusTip(QCoreApplication::translate("TMDIChild", "Choose the cycles the charts show"));
    for (std::size_t i = 0; i < std::size(kCycleItems); ++i) {
        const CycleItem &item = kCycleItems[i];
        // The combined cycles after the single ones.
        if (item.cycle == omq::Cycle::Passion || item.cycle == omq::Cycle::Intuitive)
            cycles_->addSeparator();
        QAction *action = cycles_->addAction(QCoreApplication::translate("TMDIChild", item.text));
        action->setObjectName(item.name);
        action->setCheckable(true);
        omq::reportCheckChanges(action);
        // triggered comes from the user's choice and not from setChecked, so the marks that Show
        // sets don't write the preferences again.
        connect(action, &QAction::triggered, this, [cycle = item.cycle](bool on) {
            Handle([&] {
                if (!Application)
                    return;
                TPreferences &preferences = Application->Preferences();
                // The set as it is at the click, so that the other cycles keep their latest state.
                const omq::CycleSet now = preferences.Cycles();
                preferences.SetCycles(on ? now.with(cycle) : now.without(cycle));
            });
        });
    }
    Show();
    return cycles_;
}

QMenu *TChartViewItems::SpanMenu()
{
    if (span_)
        return span_;
    span_ = new QMenu(QCoreApplication::translate("TMDIChild", "&Days Shown"), chart_);
    span_->setObjectName("SpanMenu");
    span_->menuAction()->setObjectName("SpanMenuItem");
    span_->menuAction()->setStatusTip(
        QCoreApplication::translate("TMDIChild", "Choose how many days the charts show (Ctrl+Plus, Ctrl+Minus)"));
    // Exclusive by default: checking one span unchecks the one before, and choosing the checked
    // item again leaves it checked.
    auto *group = new QActionGroup(span_);
    for (std::size_t i = 0; i < std::size(omq::kSpans); ++i) {
        // kSpanKeys runs parallel to kSpans, so the two need the same order and length. The key
        // "1&4" makes the text "1&4 Days", chosen with 4.
        const int days = omq::kSpans[i];
        QAction *action = span_->addAction(
            QCoreApplication::translate("TMDIChild", "%1 Days", "a chart's span; %1 is the number with its access key")
                .arg(QString::fromLatin1(kSpanKeys[i])));
        action->setObjectName(QStringLiteral("Span%1Item").arg(days));
        action->setCheckable(true);
        action->setData(days);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [days] {
            Handle([&] {
                if (Application)
                    Application->Preferences().SetSpan(days);
            });
        });
    }
    Show();
    return span_;
}

// Passes over a menu that isn't built yet, so it may be called before either exists. A span that
// no item holds leaves all the span items unchecked.
void TChartViewItems::Show()
{
    const omq::CycleSet cycles = chart_->Cycles();
    if (cycles_)
        for (const CycleItem &item : kCycleItems)
            if (auto *action = cycles_->findChild<QAction *>(item.name))
                action->setChecked(cycles.contains(item.cycle));
    if (span_)
        for (QAction *action : span_->actions())
            action->setChecked(action->data().toInt() == chart_->Span());
}

// Steps by position in kSpans, not by days: from the first span, step -1 gives index -1, clamped
// to 0, the same span. A span not in the list gives the default, whatever the step.
int TChartViewItems::SteppedSpan(int span, int step)
{
    const int count = int(std::size(omq::kSpans));
    for (int i = 0; i < count; ++i)
        if (omq::kSpans[i] == span)
            return omq::kSpans[std::clamp(i + step, 0, count - 1)];
    return omq::kDefaultSpan;
}

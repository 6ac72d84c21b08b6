/*
 * Keeps one chart window's choice of another chart to draw over it. The submenu's items go through
 * Handle to With(), which stores the choice, watches that window for destruction and emits
 * Changed(). BirthDelta() and Name() read from the stored window on each call, so they hold no
 * copy that could go stale.
 */
#include "ChartComparison.h"

#include "Application.h"
#include "Childwin.h"
#include "datevalue.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

// The texts keep the window's translation context, where they always were.

TChartComparison::TChartComparison(TMDIChild *chart) : QObject(chart), chart_(chart) {}

QMenu *TChartComparison::Menu()
{
    if (!menu_) {
        menu_ = new QMenu(QCoreApplication::translate("TMDIChild", "Co&mpare With"), chart_);
        menu_->setObjectName("CompareMenu");
        menu_->setStatusTip(QCoreApplication::translate("TMDIChild", "Draw the curves of another open chart over this one"));
        connect(menu_, &QMenu::aboutToShow, this, &TChartComparison::fillMenu);
    }
    return menu_;
}

void TChartComparison::fillMenu()
{
    menu_->clear();
    // One choice among several: radio items, "None" included.
    delete group_;
    // The group is a child of the menu and clear() leaves it there, so the old one is deleted
    // first, or one would pile up at each opening.
    group_ = new QActionGroup(menu_);
    group_->setExclusive(true);
    QAction *none = menu_->addAction(QCoreApplication::translate("TMDIChild", "None"));
    group_->addAction(none);
    none->setObjectName("CompareNoneItem");
    none->setCheckable(true);
    none->setChecked(!other_);
    none->setStatusTip(QCoreApplication::translate("TMDIChild", "Show this chart alone"));
    connect(none, &QAction::triggered, this, [this] { Handle([&] { With(nullptr); }); });
    const auto *window = qobject_cast<QMdiSubWindow *>(chart_->parentWidget());
    QMdiArea *area = window ? window->mdiArea() : nullptr;
    if (!area)
        return;
    bool first = true;
    // In the order of the Window menu.
    for (QMdiSubWindow *each : area->subWindowList(QMdiArea::CreationOrder)) {
        auto *other = qobject_cast<TMDIChild *>(each->widget());
        if (!other || other == chart_)
            continue;
        if (first)
            menu_->addSeparator();
        first = false;
        QString caption = other->windowTitle();
        caption.replace('&', "&&");
        QAction *item = menu_->addAction(caption);
        group_->addAction(item);
        item->setCheckable(true);
        item->setChecked(other == other_);
        item->setStatusTip(QCoreApplication::translate(
            "TMDIChild", "Draw this chart's curves over yours and show how well the two match"));
        // The window may close before its item is triggered. The guarded pointer is then null and
        // the pick is ignored; passing that null on would end the present comparison.
        connect(item, &QAction::triggered, this, [this, who = QPointer<TMDIChild>(other)] {
            Handle([&] {
                if (who)
                    With(who);
            });
        });
    }
}

void TChartComparison::With(TMDIChild *other)
{
    if (other == chart_)
        other = nullptr;
    if (other == other_)
        return;
    // Without this, closing the previously compared window would end the new comparison.
    disconnect(gone_);
    other_ = other;
    if (other)
        gone_ = connect(other, &QObject::destroyed, this, [this] {
            // A guarded pointer clears itself silently, so the signal has to come from here.
            other_ = nullptr;
            emit Changed();
        });
    emit Changed();
}

std::int64_t TChartComparison::BirthDelta() const
{
    // Positive when the chart's own birth is the later: day 100 against day 90 gives 10.
    return other_ ? omq::wholeDays(chart_->BirthDate) - omq::wholeDays(other_->BirthDate) : 0;
}

QString TChartComparison::Name() const
{
    if (!other_)
        return {};
    return other_->PersonName.isEmpty() ? other_->windowTitle() : other_->PersonName;
}

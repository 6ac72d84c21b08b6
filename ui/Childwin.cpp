#include "Childwin.h"

#include "Accessibility.h"
#include "Application.h"
#include "ChartComparison.h"
#include "ChartExport.h"
#include "ChartOptionItems.h"
#include "ChartPainter.h"
#include "ChartReading.h"
#include "ChartViewItems.h"
#include "CompareLegend.h"
#include "CycleLegend.h"
#include "FileDialogs.h"
#include "HintTracker.h"
#include "Locale.h"
#include "PlanningItems.h"
#include "PointerReading.h"
#include "PrintModule.h"
#include "Reminders.h"
#include "datevalue.h"
#include "errors.h"
#include "reading.h"
#include "span.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QScopeGuard>
#include <QTimer>
#include <QWheelEvent>

double (*TMDIChild::Today)() = omq::today;

TMDIChild::TMDIChild(QWidget *parent) : QWidget(parent)
{
    SetUpForm(this, [this] { setupUi(this); });
    // uic creates the laid-out paint box after the labels; the labels must
    // lie above it.
    PaintBox1->lower();
    // The average's legend entry shows with its curve.
    shape4->hide();
    compareLegend_ = new TCompareLegend(Panel1, shape1);
    // Captions made later lie over the chart as the form's do, beneath the
    // compared person's entry.
    legend_ = std::make_unique<TCycleLegend>(std::array<TLabel *, 3>{shape1, shape2, shape3}, shape4, [this](TLabel *made) {
        pointer_->Watch(made);
        made->stackUnder(compareLegend_);
    });
    viewItems_ = new TChartViewItems(this);
    HintTracker::applyHints(this);
    connect(PaintBox1, &TPaintBox::OnPaint, this, [this](QObject *sender) { Handle([&] { PaintBox1Paint(sender); }); });
    // Clicked, the chart takes the focus, so that its shortcuts and menu key work.
    setFocusPolicy(Qt::ClickFocus);
    bindChartActions();
    comparison_ = new TChartComparison(this);
    connect(comparison_, &TChartComparison::Changed, this, [this] {
        updateCompareLegend();
        PaintBox1->update();
    });
    optionItems_ = new TChartOptionItems(this);
    pointer_ = new TPointerReading(PaintBox1, Panel1);
    if (Application) {
        connect(&Application->Preferences(), &TPreferences::Changed, this, &TMDIChild::optionsChanged);
        optionsChanged();
    }
    connect(RemindItem, &QAction::triggered, this, [this](bool on) {
        Handle([&] {
            if (Application && !chartFile_.isEmpty())
                Application->Reminders().Set(chartFile_, on);
            // As the list now stands, also when it could not be changed.
            updateRemindItem();
        });
    });
}

void TMDIChild::SetChartFile(const QString &fileName)
{
    chartFile_ = TReminders::ListName(fileName);
    updateRemindItem();
}

void TMDIChild::updateRemindItem()
{
    RemindItem->setEnabled(!chartFile_.isEmpty());
    // The list is read only for a chart that has a file.
    RemindItem->setChecked(!chartFile_.isEmpty() && Application && Application->Reminders().Has(chartFile_));
}

QMenu *TMDIChild::ChartMenu()
{
    // Built when first needed: a window drawn only into a file never lays
    // out a menu, nor loads the menu's font.
    if (!chartMenu_) {
        chartMenu_ = new QMenu(this);
        chartMenu_->setObjectName("ChartMenu");
        chartMenu_->addAction(CopyItem);
        chartMenu_->addAction(ExportItem);
        chartMenu_->addSeparator();
        chartMenu_->addAction(PrintChartItem);
        chartMenu_->addSeparator();
        chartMenu_->addActions(optionItems_->Items());
        chartMenu_->addSeparator();
        chartMenu_->addMenu(viewItems_->CyclesMenu());
        chartMenu_->addMenu(viewItems_->SpanMenu());
        chartMenu_->addSeparator();
        chartMenu_->addMenu(CompareMenu());
        // Planning ahead: the days to come as a list and a calendar file.
        chartMenu_->addSeparator();
        chartMenu_->addActions(omq::planningItems(this));
        // Reminders at login.
        chartMenu_->addSeparator();
        chartMenu_->addAction(RemindItem);
        connect(chartMenu_, &QMenu::aboutToShow, this, &TMDIChild::updateRemindItem);
        if (Application) {
            Application->Hints()->watchMenu(chartMenu_);
            Application->Hints()->watchMenu(CompareMenu());
            Application->Hints()->watchMenu(viewItems_->CyclesMenu());
            Application->Hints()->watchMenu(viewItems_->SpanMenu());
        }
    }
    return chartMenu_;
}

QMenu *TMDIChild::CompareMenu()
{
    return comparison_->Menu();
}

void TMDIChild::CompareWith(TMDIChild *other)
{
    comparison_->With(other);
}

TMDIChild *TMDIChild::ComparedWith() const
{
    return comparison_->Other();
}

void TMDIChild::optionsChanged()
{
    const omq::ChartOptions options = chartOptions();
    optionItems_->Show(options);
    viewItems_->Show();
    pointer_->SetSpan(options.span);
    if (legend_->Show(options) && isVisible())
        settleLabels();
    updateCompareLegend();
    pointer_->SetTracking(TChartOptionItems::Get(TPreferences::ShowValues));
    PaintBox1->update();
}

QString TMDIChild::hintAt(const QPoint &globalPos) const
{
    const int day = pointer_->DayUnder(globalPos);
    if (day < 0)
        return {};
    QStringList parts;
    if (TChartOptionItems::Get(TPreferences::ShowValues))
        parts.append(omq::valuesText(StartDate + day, std::int64_t(DaysAlive) + day, Cycles()));
    if (ComparedWith())
        parts.append(omq::compatibilityText(comparison_->Name(), comparison_->BirthDelta(), Cycles()));
    if (parts.isEmpty())
        return {};
    return parts.join(QStringLiteral("   "));
}

omq::CycleSet TMDIChild::Cycles() const
{
    if (view_)
        return view_->first;
    return Application ? Application->Preferences().Cycles() : omq::CycleSet::primary();
}

int TMDIChild::Span() const
{
    if (view_)
        return view_->second;
    return Application ? Application->Preferences().Span() : omq::kDefaultSpan;
}

void TMDIChild::SetView(omq::CycleSet cycles, int span)
{
    view_ = {cycles, span};
    optionsChanged();
}

omq::ChartOptions TMDIChild::chartOptions() const
{
    const auto option = &TChartOptionItems::Get;
    omq::ChartOptions options;
    options.cycles = Cycles();
    options.span = Span();
    if (option(TPreferences::ShowValues))
        options.pointerDay = pointer_->Day();
    if (option(TPreferences::ShowToday)) {
        const std::int64_t day = omq::wholeDays(Today()) - omq::wholeDays(StartDate);
        if (day >= 0 && day < options.span)
            options.todayDay = int(day);
    }
    options.criticalDays = option(TPreferences::ShowCritical);
    options.average = option(TPreferences::ShowAverage);
    options.colourBlind = option(TPreferences::ColourBlind);
    options.smoothCurves = option(TPreferences::SmoothCurves);
    if (ComparedWith()) {
        options.compare = true;
        options.compareDays = omq::shiftedDayCount(DaysAlive, comparison_->BirthDelta());
    }
    return options;
}

void TMDIChild::MoveBy(std::int64_t days)
{
    const std::int64_t shift = omq::browseShift(omq::wholeDays(StartDate), DaysAlive, days);
    if (shift == 0)
        return;
    StartDate += double(shift);
    DaysAlive = std::int32_t(DaysAlive + shift);
    PaintBox1->repaint();
    emit Moved();
}

void TMDIChild::MoveToToday()
{
    MoveBy(omq::wholeDays(Today()) - omq::wholeDays(StartDate));
}

void TMDIChild::StepSpan(int step)
{
    if (Application && !view_)
        Application->Preferences().SetSpan(TChartViewItems::SteppedSpan(Span(), step));
}

TMDIChild::~TMDIChild() = default;

void TMDIChild::updateAccessibleTexts()
{
    // Worked out again only when something it says has changed.
    const double today = omq::wholeDays(Today());
    const QString who = comparison_->Name();
    const std::int64_t delta = comparison_->BirthDelta();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                            .arg(StartDate, 0, 'g', 17)
                            .arg(DaysAlive)
                            .arg(today, 0, 'g', 17)
                            .arg(delta)
                            .arg(Cycles().bits())
                            .arg(Span())
                            .arg(PersonName, who);
    if (key == describedFor_)
        return;
    describedFor_ = key;
    PaintBox1->setAccessibleName(omq::chartTitle(PersonName, StartDate));
    PaintBox1->setAccessibleDescription(omq::chartDescription(StartDate, DaysAlive, today, Cycles(), Span(),
                                                              ComparedWith() ? who : QString(), delta));
}

void TMDIChild::bindChartActions()
{
    // On the window too, for their shortcuts while the chart has the focus.
    addActions({CopyItem, ExportItem, PrintChartItem});
    const auto bind = [this](QAction *action, void (TMDIChild::*handler)(QObject *)) {
        connect(action, &QAction::triggered, this, [this, action, handler] { Handle([&] { (this->*handler)(action); }); });
    };
    bind(CopyItem, &TMDIChild::CopyItemClick);
    bind(ExportItem, &TMDIChild::ExportItemClick);
    bind(PrintChartItem, &TMDIChild::PrintChartItemClick);
}

void TMDIChild::showChartMenu(const QPoint &globalPos)
{
    ChartMenu()->popup(globalPos);
    // The menu lies under the pointer now, not the chart.
    pointer_->Follow();
}

void TMDIChild::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard, the menu opens over the chart, wherever the pointer is.
    showChartMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                              : PaintBox1->mapToGlobal(PaintBox1->rect().center()));
    event->accept();
}

void TMDIChild::keyPressEvent(QKeyEvent *event)
{
    // Where the platform makes a context menu event of the menu key (X11),
    // the key itself then goes to the open menu: the menu opens once.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        showChartMenu(PaintBox1->mapToGlobal(PaintBox1->rect().center()));
        event->accept();
        return;
    }
    // Browsing through time, also from the keypad.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        std::int64_t days = 0;
        switch (event->key()) {
        case Qt::Key_Right: days = 1; break;
        case Qt::Key_Left: days = -1; break;
        case Qt::Key_PageDown: days = Span(); break;
        case Qt::Key_PageUp: days = -Span(); break;
        case Qt::Key_Home: break;
        default: QWidget::keyPressEvent(event); return;
        }
        Handle([&] {
            if (days)
                MoveBy(days);
            else
                MoveToToday();
        });
        event->accept();
        return;
    }
    // Longer and shorter spans, from either plus key and the keypad.
    if ((event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::ControlModifier) {
        int step = 0;
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: step = 1; break;
        case Qt::Key_Minus: step = -1; break;
        default: break;
        }
        if (step) {
            Handle([&] { StepSpan(step); });
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TMDIChild::wheelEvent(QWheelEvent *event)
{
    // Ctrl and the wheel away from the user shows more days, as zooming out.
    if (event->modifiers() == Qt::ControlModifier && event->angleDelta().y() != 0) {
        const int step = event->angleDelta().y() < 0 ? 1 : -1;
        Handle([&] { StepSpan(step); });
        event->accept();
        return;
    }
    QWidget::wheelEvent(event);
}

bool TMDIChild::placeLabels()
{
    placing_ = false;
    bool changed = false;
    for (const LabelPlace &p : std::as_const(pending_)) {
        const QRect was = p.label->geometry();
        p.label->move(p.place);
        if (!p.caption.isNull())
            p.label->setCaption(p.caption);
        changed = changed || p.label->geometry() != was;
    }
    pending_.clear();
    // The labels lie over the chart like parts of it: where one moved or
    // changed its size, the chart is painted again, which places the labels
    // by their new widths. Qt alone would not, the labels being opaque.
    if (changed)
        PaintBox1->update();
    return changed;
}

void TMDIChild::settleLabels()
{
    // Each round places the labels by the widths the round before gave
    // them, as each repaint does; no painting is needed for that.
    for (int round = 0; round < 8; ++round) {
        planLabels(PaintBox1->width(), PaintBox1->height());
        if (!placeLabels())
            return;
    }
}

omq::ChartRecord TMDIChild::record() const
{
    omq::ChartRecord record;
    record.PersonName = omq::toBytes(PersonName);
    record.BirthDate = BirthDate;
    record.StartDate = StartDate;
    record.DaysAlive = DaysAlive;
    return record;
}

void TMDIChild::setRecord(const omq::ChartRecord &record)
{
    PersonName = omq::fromBytes(record.PersonName);
    BirthDate = record.BirthDate;
    StartDate = record.StartDate;
    DaysAlive = record.DaysAlive;
}

omq::ChartData TMDIChild::chartData() const
{
    return {DaysAlive, PersonName, StartDate};
}

QList<omq::ChartLabel> TMDIChild::chartLabels() const
{
    QList<omq::ChartLabel> labels;
    const QPoint origin = PaintBox1->pos();
    // The panel's children in their stacking order, the lowest first.
    for (QObject *child : Panel1->children()) {
        const auto *label = qobject_cast<const TLabel *>(child);
        if (!label || label->isHidden())
            continue;
        const QFont font = label->font();
        const qreal pixelSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * label->logicalDpiY() / 72;
        labels.append({label->geometry().translated(-origin), label->text(), font, pixelSize,
                       label->palette().color(label->foregroundRole()),
                       label->palette().color(label->backgroundRole()), label->alignment(),
                       label == compareLegend_ ? compareLegend_->Colours() : QList<QColor>()});
    }
    return labels;
}

void TMDIChild::CopyItemClick(QObject *)
{
    QGuiApplication::clipboard()->setImage(omq::chartPicture(this));
}

void TMDIChild::ExportItemClick(QObject *)
{
    TExportDialog dialog;
    if (!dialog.Execute(this, PersonName))
        return;
    omq::writeChartFile(this, dialog.Type, dialog.FileName, dialog.Scale);
}

void TMDIChild::PrintChartItemClick(QObject *)
{
    if (!omq::printModule().hasDefaultPrinter())
        throw omq::Error(omq::msg::NoDefaultPrinter);
    QPrinter &printer = Application->Printer();
    if (omq::printModule().isPrinting(printer))
        throw omq::Error(omq::msg::PrintingInProgress);
    // A chart is wider than high: it prints across a landscape page unless
    // the user turns it. The main window's Print keeps its own orientation.
    static QPageLayout::Orientation chartOrientation = QPageLayout::Landscape;
    const QPageLayout::Orientation printOrientation = printer.pageLayout().orientation();
    const auto restore = qScopeGuard([&] { printer.setPageOrientation(printOrientation); });
    printer.setPageOrientation(chartOrientation);
    if (!TPrintDialog().Execute(this, printer))
        return;
    chartOrientation = printer.pageLayout().orientation();
    omq::printChart(printer, this);
}

QSize TMDIChild::sizeHint() const
{
    return QSize(418, 188);
}

void TMDIChild::closeEvent(QCloseEvent *event)
{
    TCloseAction action = TCloseAction::caMinimize;
    FormClose(this, action);
    if (action == TCloseAction::caFree) {
        if (auto *window = qobject_cast<QMdiSubWindow *>(parentWidget()))
            window->setAttribute(Qt::WA_DeleteOnClose);
        event->accept();
    } else {
        event->ignore();
    }
}

void TMDIChild::FormClose(QObject *, TCloseAction &Action)
{
    Action = TCloseAction::caFree;
}

void TMDIChild::PaintBox1Paint(QObject *)
{
    QPainter &canvas = *PaintBox1->Canvas();
    const int W = PaintBox1->width();
    const int H = PaintBox1->height();

    // Qt loses the repaints that moving a widget asks for during a paint, so
    // the labels take their places and captions as soon as the paint is over;
    // the repaints that causes run this handler again, and the labels come to
    // rest at the places that their new widths give.
    planLabels(W, H);
    if (!placing_) {
        placing_ = true;
        QTimer::singleShot(0, this, &TMDIChild::placeLabels);
    }

    omq::drawChart(canvas, QSize(W, H), chartData(), {}, chartOptions());
    updateAccessibleTexts();
}

void TMDIChild::planLabels(int W, int H)
{
    // Places use the widths the labels have now, before their new captions.
    pending_.clear();
    const auto place = [this](TLabel *label, int left, int top, const QString &caption = QString()) {
        pending_.append({label, QPoint(left, top), caption});
    };
    place(Label1, W / 2 - Label1->width() / 2, 10, omq::chartTitle(PersonName, StartDate));
    place(Label2, 1, 5, "+");
    place(Label4, 1, H - 20, "-");
    const auto days = omq::spanLabelDays(Span());
    place(Label5, 2, H / 2 + 3, omq::dayMonth(StartDate + days[0]));
    place(Label6, W / 2 - Label6->width() / 2, H / 2 + 3, omq::dayMonth(StartDate + days[1]));
    place(Label7, W - Label7->width() - 8, H / 2 + 3, omq::dayMonth(StartDate + days[2]));
    // The primary cycles' legend keeps the one row it always had; more
    // cycles wrap onto rows above.
    const auto legend = legend_->Place(W, H, Cycles() != omq::CycleSet::primary());
    for (const auto &[label, at] : legend.places)
        place(label, at.x(), at.y());
    if (!compareLegend_->isHidden()) {
        // Clear of the legend and the other labels where they go now.
        QList<QRect> others;
        for (const LabelPlace &p : std::as_const(pending_))
            others.append(QRect(p.place, p.label->size()));
        const auto entry = compareLegend_->PlaceIn(W, legend.rowTop, legend.rowRight, others);
        place(compareLegend_, entry.at.x(), entry.at.y(), entry.caption);
    }
}

void TMDIChild::updateCompareLegend()
{
    const omq::ChartOptions options = chartOptions();
    QList<QColor> colours;
    for (omq::Cycle c : options.cycles.list())
        colours.append(omq::compareColour(omq::cycleColour(c, options)));
    const bool wasHidden = compareLegend_->isHidden();
    compareLegend_->Follow(ComparedWith() != nullptr, comparison_->Name(), colours);
    if (wasHidden != compareLegend_->isHidden() && isVisible())
        settleLabels();
}

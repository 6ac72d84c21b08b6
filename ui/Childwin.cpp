#include "Childwin.h"

#include "Accessibility.h"
#include "Application.h"
#include "ChartExport.h"
#include "ChartPainter.h"
#include "ChartReading.h"
#include "CompareLegend.h"
#include "curve.h"
#include "FileDialogs.h"
#include "PlanningItems.h"
#include "HintTracker.h"
#include "Locale.h"
#include "datevalue.h"
#include "errors.h"
#include "reading.h"
#include "Reminders.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTimer>

double (*TMDIChild::Today)() = omq::today;

TMDIChild::TMDIChild(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    ApplyFontPixelSizes(this);
    // uic creates the laid-out paint box after the labels; the labels must
    // lie above it.
    PaintBox1->lower();
    // The average's legend entry shows with its curve.
    shape4->hide();
    compareLegend_ = new TCompareLegend(Panel1, shape1);
    HintTracker::applyHints(this);
    connect(PaintBox1, &TPaintBox::OnPaint, this, [this](QObject *sender) { Handle([&] { PaintBox1Paint(sender); }); });
    // Clicked, the chart takes the focus, so that its shortcuts and menu key work.
    setFocusPolicy(Qt::ClickFocus);
    bindChartActions();
    bindOptions();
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
        chartMenu_->addActions({ShowValuesItem, ShowTodayItem, ShowCriticalItem, ShowAverageItem, ColourBlindItem,
                                SmoothCurvesItem});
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
            Application->Hints()->watchMenu(compareMenu_);
        }
    }
    return chartMenu_;
}

QMenu *TMDIChild::CompareMenu()
{
    if (!compareMenu_) {
        compareMenu_ = new QMenu(tr("Co&mpare With"), this);
        compareMenu_->setObjectName("CompareMenu");
        compareMenu_->setStatusTip(tr("Draw the curves of another open chart over this one"));
        connect(compareMenu_, &QMenu::aboutToShow, this, &TMDIChild::fillCompareMenu);
    }
    return compareMenu_;
}

void TMDIChild::fillCompareMenu()
{
    compareMenu_->clear();
    // One choice among several: radio items, "None" included.
    delete compareGroup_;
    compareGroup_ = new QActionGroup(compareMenu_);
    compareGroup_->setExclusive(true);
    QAction *none = compareMenu_->addAction(tr("None"));
    compareGroup_->addAction(none);
    none->setObjectName("CompareNoneItem");
    none->setCheckable(true);
    none->setChecked(!compared_);
    none->setStatusTip(tr("Show this chart alone"));
    connect(none, &QAction::triggered, this, [this] { Handle([&] { CompareWith(nullptr); }); });
    const auto *window = qobject_cast<QMdiSubWindow *>(parentWidget());
    QMdiArea *area = window ? window->mdiArea() : nullptr;
    if (!area)
        return;
    bool first = true;
    // In the order of the Window menu.
    for (QMdiSubWindow *each : area->subWindowList(QMdiArea::CreationOrder)) {
        auto *other = qobject_cast<TMDIChild *>(each->widget());
        if (!other || other == this)
            continue;
        if (first)
            compareMenu_->addSeparator();
        first = false;
        QString caption = other->windowTitle();
        caption.replace('&', "&&");
        QAction *item = compareMenu_->addAction(caption);
        compareGroup_->addAction(item);
        item->setCheckable(true);
        item->setChecked(other == compared_);
        item->setStatusTip(tr("Draw this chart's curves over yours and show how well the two match"));
        connect(item, &QAction::triggered, this, [this, who = QPointer<TMDIChild>(other)] {
            Handle([&] {
                if (who)
                    CompareWith(who);
            });
        });
    }
}

void TMDIChild::CompareWith(TMDIChild *other)
{
    if (other == this)
        other = nullptr;
    if (other == compared_)
        return;
    disconnect(comparedGone_);
    compared_ = other;
    if (other)
        comparedGone_ = connect(other, &QObject::destroyed, this, [this] {
            compared_ = nullptr;
            updateCompareLegend();
            PaintBox1->update();
        });
    updateCompareLegend();
    PaintBox1->update();
}

std::int64_t TMDIChild::birthDelta() const
{
    return compared_ ? omq::wholeDays(BirthDate) - omq::wholeDays(compared_->BirthDate) : 0;
}

QString TMDIChild::comparedName() const
{
    if (!compared_)
        return {};
    return compared_->PersonName.isEmpty() ? compared_->windowTitle() : compared_->PersonName;
}

void TMDIChild::bindOptions()
{
    const std::array<TLabel *, 4> legend = {shape1, shape2, shape3, shape4};
    for (std::size_t i = 0; i < legend.size(); ++i)
        legendPalettes_[i] = legend[i]->palette();
    chartHint_ = PaintBox1->statusTip();
    chartTip_ = PaintBox1->toolTip();
    for (const auto &[action, which] : optionItems()) {
        omq::reportCheckChanges(action);
        connect(action, &QAction::triggered, this, [which = which](bool on) {
            Handle([&] {
                if (Application)
                    Application->Preferences().Set(which, on);
            });
        });
    }
    // The pointer is followed over the paint box and the labels on it.
    PaintBox1->installEventFilter(this);
    for (QObject *child : Panel1->children())
        if (auto *label = qobject_cast<TLabel *>(child))
            label->installEventFilter(this);
    if (Application) {
        connect(&Application->Preferences(), &TPreferences::Changed, this, &TMDIChild::optionsChanged);
        optionsChanged();
    }
}

std::array<std::pair<QAction *, TPreferences::Option>, TPreferences::kOptionCount> TMDIChild::optionItems() const
{
    return {{{ShowValuesItem, TPreferences::ShowValues},
             {ShowTodayItem, TPreferences::ShowToday},
             {ShowCriticalItem, TPreferences::ShowCritical},
             {ShowAverageItem, TPreferences::ShowAverage},
             {ColourBlindItem, TPreferences::ColourBlind},
             {SmoothCurvesItem, TPreferences::SmoothCurves}}};
}

bool TMDIChild::option(TPreferences::Option which) const
{
    return Application && Application->Preferences().Get(which);
}

void TMDIChild::optionsChanged()
{
    for (const auto &[action, which] : optionItems())
        action->setChecked(option(which));

    const omq::ChartOptions options = chartOptions();
    const std::array<TLabel *, 4> legend = {shape1, shape2, shape3, shape4};
    for (std::size_t i = 0; i < legend.size(); ++i) {
        QPalette palette = legendPalettes_[i];
        if (options.colourBlind)
            palette.setColor(QPalette::WindowText, i < 3 ? omq::curveColours(options)[i] : omq::averageColour(options));
        legend[i]->setPalette(palette);
    }
    const QString colourBlindHint = tr("Blue:Physical.  Orange:Emotional.   Purple:Intellectual.");
    PaintBox1->setStatusTip(options.colourBlind ? colourBlindHint : chartHint_);
    // No tip over the line and labels being read: the status bar has the values.
    const bool values = option(TPreferences::ShowValues);
    PaintBox1->setToolTip(values ? QString() : options.colourBlind ? colourBlindHint : chartTip_);

    updateCompareLegend();
    if (shape4->isHidden() == options.average) {
        shape4->setVisible(options.average);
        if (isVisible())
            settleLabels();
    }
    PaintBox1->setMouseTracking(values);
    for (QObject *child : Panel1->children())
        if (auto *label = qobject_cast<TLabel *>(child))
            label->setMouseTracking(values);
    followPointer();
    PaintBox1->update();
}

int TMDIChild::dayUnder(const QPoint &globalPos) const
{
    const QPoint at = PaintBox1->mapFromGlobal(globalPos);
    if (!PaintBox1->rect().contains(at))
        return -1;
    return omq::dayAtColumn(at.x(), PaintBox1->width());
}

void TMDIChild::followPointer()
{
    int day = -1;
    if (option(TPreferences::ShowValues) && omq::hasCurvePoints(PaintBox1->width())) {
        const QPoint pos = QCursor::pos();
        // Over the chart itself, or a label lying on it; not over a window
        // or a menu in front of it.
        const QWidget *under = QApplication::widgetAt(pos);
        if (under && (under == PaintBox1 || (under->parentWidget() == Panel1 && qobject_cast<const TLabel *>(under))))
            day = dayUnder(pos);
    }
    if (day == pointerDay_)
        return;
    const int W = PaintBox1->width(), H = PaintBox1->height();
    for (int d : {pointerDay_, day})
        if (d >= 0)
            PaintBox1->update(QRect(omq::columnOfDay(d, W), 0, 1, H));
    pointerDay_ = day;
}

QString TMDIChild::hintAt(const QPoint &globalPos) const
{
    const int day = dayUnder(globalPos);
    if (day < 0)
        return {};
    QStringList parts;
    if (option(TPreferences::ShowValues))
        parts.append(omq::valuesText(StartDate + day, std::int64_t(DaysAlive) + day));
    if (compared_)
        parts.append(omq::compatibilityText(comparedName(), birthDelta()));
    if (parts.isEmpty())
        return {};
    return parts.join(QStringLiteral("   "));
}

omq::ChartOptions TMDIChild::chartOptions() const
{
    omq::ChartOptions options;
    if (option(TPreferences::ShowValues))
        options.pointerDay = pointerDay_;
    if (option(TPreferences::ShowToday)) {
        const std::int64_t day = omq::wholeDays(Today()) - omq::wholeDays(StartDate);
        if (day >= 0 && day < 30)
            options.todayDay = int(day);
    }
    options.criticalDays = option(TPreferences::ShowCritical);
    options.average = option(TPreferences::ShowAverage);
    options.colourBlind = option(TPreferences::ColourBlind);
    options.smoothCurves = option(TPreferences::SmoothCurves);
    if (compared_) {
        options.compare = true;
        options.compareDays = omq::shiftedDayCount(DaysAlive, birthDelta());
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

void TMDIChild::updateAccessibleTexts()
{
    // Worked out again only when something it says has changed.
    const double today = omq::wholeDays(Today());
    const QString who = comparedName();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(StartDate, 0, 'g', 17)
                            .arg(DaysAlive)
                            .arg(today, 0, 'g', 17)
                            .arg(birthDelta())
                            .arg(PersonName, who);
    if (key == describedFor_)
        return;
    describedFor_ = key;
    PaintBox1->setAccessibleName(omq::chartTitle(PersonName, StartDate));
    PaintBox1->setAccessibleDescription(omq::chartDescription(StartDate, DaysAlive, today, compared_ ? who : QString(),
                                                              birthDelta()));
}

bool TMDIChild::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
        followPointer();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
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
    followPointer();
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
        case Qt::Key_PageDown: days = 30; break;
        case Qt::Key_PageUp: days = -30; break;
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
    QWidget::keyPressEvent(event);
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
    omq::writePictureFile(dialog.FileName, omq::chartPictureFile(this, dialog.Type));
}

void TMDIChild::PrintChartItemClick(QObject *)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        throw omq::Error(omq::msg::NoDefaultPrinter);
    QPrinter &printer = Application->Printer();
    if (printer.printerState() == QPrinter::Active)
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
    QString text = omq::dayMonth(StartDate);
    place(Label5, 2, H / 2 + 3, text);
    text = omq::dayMonth(StartDate + 15);
    place(Label6, W / 2 - Label6->width() / 2, H / 2 + 3, text);
    text = omq::dayMonth(StartDate + 29);
    place(Label7, W - Label7->width() - 8, H / 2 + 3, text);
    place(shape1, 5, H - 15);
    place(shape2, shape1->width() + 10, H - 15);
    place(shape3, shape1->width() + shape2->width() + 15, H - 15);
    if (!shape4->isHidden())
        place(shape4, shape1->width() + shape2->width() + shape3->width() + 20, H - 15);
    if (!compareLegend_->isHidden()) {
        // Clear of the legend and the other labels where they go now.
        const int right = shape1->width() + shape2->width() + shape3->width() + 15
                          + (shape4->isHidden() ? 0 : shape4->width() + 5);
        QList<QRect> others;
        for (const LabelPlace &p : std::as_const(pending_))
            others.append(QRect(p.place, p.label->size()));
        const auto entry = compareLegend_->PlaceIn(W, H - 15, right, others);
        place(compareLegend_, entry.at.x(), entry.at.y(), entry.caption);
    }
}

void TMDIChild::updateCompareLegend()
{
    const auto &colours = omq::curveColours(chartOptions());
    const bool wasHidden = compareLegend_->isHidden();
    compareLegend_->Follow(bool(compared_), comparedName(),
                           {omq::compareColour(colours[0]), omq::compareColour(colours[1]),
                            omq::compareColour(colours[2])});
    if (wasHidden != compareLegend_->isHidden() && isVisible())
        settleLabels();
}

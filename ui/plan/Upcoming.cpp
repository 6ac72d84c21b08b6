/*
 * Runs the window that lists a chart's coming events. Refresh is the centre: it reads the chart's
 * start date, day count and cycles, computes the events and puts them in the model, which the view
 * sees through the filter. The check boxes change only the filter and the sort controls only the
 * order, while a new span, a moved chart or changed cycles go through Refresh. Copy, print and CSV
 * read their texts from the filter, so they give the rows as shown; the calendar export takes the
 * model's events and applies the chosen groups itself.
 */
#include "Upcoming.h"

#include "Application.h"
#include "CalendarExport.h"
#include "CalendarTexts.h"
#include "ChartExport.h"
#include "Childwin.h"
#include "FileDialogs.h"
#include "HintTracker.h"
#include "Locale.h"
#include "PlanFiles.h"
#include "PrintModule.h"
#include "TablePrint.h"
#include "datevalue.h"
#include "errors.h"
#include "events.h"
#include "planning.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPrinter>
#include <QScrollBar>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <array>

namespace {
// The months the window offers, in the order of its box.
constexpr std::array<int, 4> kMonthChoices = {1, 3, 6, 12};
// An index into kMonthChoices, not a number of months: 1 stands for three months.
constexpr int kDefaultChoice = 1;
} // namespace

// The window is found as a direct child of the chart, so no separate record of open windows is
// kept. A null chart gives null.
TUpcoming *TUpcoming::Of(const TMDIChild *chart)
{
    return chart ? chart->findChild<TUpcoming *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The chart must not be null here: the constructor reads its name.
TUpcoming *TUpcoming::ShowFor(TMDIChild *chart)
{
    TUpcoming *window = Of(chart);
    if (!window)
        window = new TUpcoming(chart);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The chart is the Qt parent and so deletes the window with itself; Qt::Window still makes it a
// window of its own. Closing deletes it too, so a later ShowFor builds a fresh one with the
// default span.
TUpcoming::TUpcoming(TMDIChild *chart) : QWidget(chart, Qt::Window), chart_(chart)
{
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    HintTracker::applyHints(this);
    const QString name = omq::displayText(chart->PersonName).trimmed();
    if (!name.isEmpty())
        setWindowTitle(tr("Upcoming Days of %1").arg(name));
    // Kept before showCycles runs, as that overwrites these words when the number of cycles is not
    // three.
    highLowText_ = HighLowBox->text();
    highLowHint_ = HighLowBox->property("hint").toString();
    doubleHint_ = DoubleBox->property("hint").toString();
    filter_.setSourceModel(&model_);
    EventsView->setModel(&filter_);
    // Chosen before bindControls connects the box, so that it does not set off a Refresh while the
    // window is still half built.
    MonthsBox->setCurrentIndex(kDefaultChoice);
    bindControls();
    // Rows as high as their text, as a list in a dialog has them.
    EventsView->verticalHeader()->setDefaultSectionSize(EventsView->fontMetrics().lineSpacing() + 6);
    // Sorted by date at first.
    showCycles(model_.cycles());
    Refresh();
    // Room for every column as wide as its texts, within reason.
    const int wanted = EventsView->horizontalHeader()->length() + 2 * EventsView->frameWidth()
        + EventsView->verticalScrollBar()->sizeHint().width();
    // The 900 limits only the growth: a window the form already made wider keeps its width.
    resize(std::max(width(), std::min(wanted + layout()->contentsMargins().left() * 2, 900)), height());
    resize(size().expandedTo(minimumSizeHint()));
}

void TUpcoming::bindControls()
{
    // Turns a member function into a slot that runs inside Handle. PrintClick throws omq::Error,
    // so the button handlers are connected through this and not directly.
    const auto handled = [this](void (TUpcoming::*handler)()) {
        return [this, handler] { Handle([&] { (this->*handler)(); }); };
    };
    connect(CopyButton, &QPushButton::clicked, this, handled(&TUpcoming::CopyClick));
    connect(PrintButton, &QPushButton::clicked, this, handled(&TUpcoming::PrintClick));
    connect(CsvButton, &QPushButton::clicked, this, handled(&TUpcoming::CsvClick));
    connect(CalendarButton, &QPushButton::clicked, this, handled(&TUpcoming::CalendarClick));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);

    // Ctrl+C anywhere in the window copies the rows, as the Copy button does.
    auto *copy = new QAction(this);
    // setShortcuts takes all the platform's key sequences for Copy, not just one. The action works
    // only once addAction has given it to the window.
    copy->setShortcuts(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, handled(&TUpcoming::CopyClick));
    addAction(copy);
    auto *escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &QWidget::close);
    addAction(escape);

    connect(MonthsBox, &QComboBox::currentIndexChanged, this, &TUpcoming::Refresh);
    // The model keeps all its events; only the filter's mask changes, so nothing is computed
    // again.
    for (QCheckBox *box : {CriticalBox, DoubleBox, PeaksBox, HighLowBox})
        connect(box, &QCheckBox::toggled, this, [this] { filter_.setGroups(chosenGroups()); });
    connect(SortBox, &QComboBox::currentIndexChanged, this, &TUpcoming::sortChosen);
    connect(DescendingBox, &QCheckBox::toggled, this, &TUpcoming::sortChosen);
    // A click on a heading sorts as well: the boxes show what it chose.
    connect(EventsView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                // Without the blockers, setting SortBox would call sortChosen while DescendingBox
                // still held the old order, and so undo the order just clicked.
                const QSignalBlocker sortBlocker(SortBox), orderBlocker(DescendingBox);
                SortBox->setCurrentIndex(column);
                DescendingBox->setChecked(order == Qt::DescendingOrder);
            });
    if (chart_)
        connect(chart_, &TMDIChild::Moved, this, &TUpcoming::Refresh);
    // The chart's cycles are the user's: a change to them lists theirs.
    if (Application)
        connect(&Application->Preferences(), &TPreferences::Changed, this, [this] {
            // Other preferences raise the same signal; the list is made again only when the set of
            // cycles differs.
            if (chart_ && chart_->Cycles() != model_.cycles())
                Refresh();
        });
}

// The model must already hold the new cycles, while SortBox still has the index chosen under the
// old ones. The sorted cycle is looked up in the new list and its column taken from there.
void TUpcoming::showCycles(omq::CycleSet before)
{
    // The sort stays where it was: on a value column, by its cycle, else
    // by date.
    int column = std::max(SortBox->currentIndex(), int(TUpcomingModel::DateColumn));
    if (column >= TUpcomingModel::FirstValueColumn) {
        const std::vector<omq::Cycle> was = before.list(), now = model_.cycles().list();
        // Value columns start at 4. Sorted on column 5, the second of three old cycles, k is 1; if
        // that cycle now comes first, the sort moves to column 4, and if it is gone, to the date.
        const std::size_t k = std::size_t(column - TUpcomingModel::FirstValueColumn);
        const auto at = k < was.size() ? std::find(now.begin(), now.end(), was[k]) : now.end();
        column = at != now.end() ? TUpcomingModel::FirstValueColumn + int(at - now.begin())
                                 : int(TUpcomingModel::DateColumn);
    }
    {
        // Clearing and refilling the box changes its index several times. Blocked, it causes no
        // sorting in between; sortChosen below then sorts once.
        const QSignalBlocker blocker(SortBox);
        SortBox->clear();
        for (int c = 0; c < model_.columnCount(); ++c)
            SortBox->addItem(model_.headerData(c, Qt::Horizontal).toString());
        SortBox->setCurrentIndex(column);
    }
    sortChosen();

    // The form's own words suit any set of three cycles; the test is on the number, not on which
    // they are.
    const bool three = model_.cycles().size() == 3;
    HighLowBox->setText(three ? highLowText_ : tr("All &high or low"));
    HighLowBox->setProperty("hint", three ? highLowHint_
                                          : tr("Days on which all the cycles shown stand at +80% or above, "
                                               "or at -80% or below"));
    DoubleBox->setProperty("hint", three ? doubleHint_ : tr("Days on which two or more cycles cross zero"));
    // The hint property was just changed, so the hints are applied again for both boxes.
    HintTracker::applyHints(HighLowBox);
    HintTracker::applyHints(DoubleBox);
    fitColumns();
}

int TUpcoming::textMargin() const
{
    // The item's own margins, and a little air.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, EventsView) + 1)
        + 2 * EventsView->fontMetrics().horizontalAdvance(QLatin1Char(' '));
}

// Sets each width afresh, and so can also make the cycles column narrower than fitCyclesColumn
// left it. This is why Refresh calls that one afterwards.
void TUpcoming::fitColumns()
{
    // Wide enough for every text a column can hold, not only the rows in
    // sight: nothing is cut off, and the columns stay put as the list changes.
    const omq::CycleSet cycles = model_.cycles();
    std::vector<QStringList> texts(std::size_t(model_.columnCount()));
    // A sample date with a two-digit month and day and many eights, to stand for a wide text.
    texts[TUpcomingModel::DateColumn] << omq::shortDateText(omq::encodeDate(2888, 12, 28));
    for (int day = 1; day <= 7; ++day)
        texts[TUpcomingModel::WeekdayColumn] << QLocale().dayName(day, QLocale::ShortFormat);
    // Walks the kinds by number, so Critical must stay the first and AllLow the last of an
    // unbroken run in the enum.
    for (int kind = int(omq::EventKind::Critical); kind <= int(omq::EventKind::AllLow); ++kind) {
        const omq::DayEvent event{0, static_cast<omq::EventKind>(kind), cycles.bits(), {}};
        texts[TUpcomingModel::EventColumn] << omq::eventName(event);
    }
    // The cycles one, two or three critical days name; more seldom share a
    // day, and fitCyclesColumn makes room for them when they do.
    const std::vector<omq::Cycle> list = cycles.list();
    // The indexes may be equal, so the same loops yield single cycles, pairs and triples: i = j =
    // k names one cycle. Three cycles give 10 combinations.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = i; j < list.size(); ++j)
            for (std::size_t k = j; k < list.size(); ++k) {
                const omq::CycleSet named{list[i], list[j], list[k]};
                const omq::DayEvent event{0, omq::EventKind::DoubleCritical, named.bits(), {}};
                texts[TUpcomingModel::CyclesColumn] << omq::eventCycles(event, cycles);
            }
    for (std::size_t c = TUpcomingModel::FirstValueColumn; c < texts.size(); ++c)
        texts[c] << omq::percentText(-100) << omq::percentText(100);
    const QFontMetrics metrics = EventsView->fontMetrics();
    const int margin = textMargin();
    QHeaderView *header = EventsView->horizontalHeader();
    for (int c = 0; c < model_.columnCount(); ++c) {
        // The header's own hint is the least width, which leaves room for the caption.
        int width = header->sectionSizeHint(c);
        for (const QString &text : texts[std::size_t(c)])
            width = std::max(width, metrics.horizontalAdvance(text) + margin);
        header->resizeSection(c, width);
    }
}

// Only widens, measuring the events of all groups, hidden ones too. Switching a group on therefore
// needs no new fitting.
void TUpcoming::fitCyclesColumn()
{
    const QFontMetrics metrics = EventsView->fontMetrics();
    int width = 0;
    for (const omq::DayEvent &event : model_.events())
        width = std::max(width, metrics.horizontalAdvance(omq::eventCycles(event, model_.cycles())));
    QHeaderView *header = EventsView->horizontalHeader();
    if (width + textMargin() > header->sectionSize(TUpcomingModel::CyclesColumn))
        header->resizeSection(TUpcomingModel::CyclesColumn, width + textMargin());
}

void TUpcoming::sortChosen()
{
    sortShown(SortBox->currentIndex(), DescendingBox->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TUpcoming::sortShown(int column, Qt::SortOrder order)
{
    // This also moves the heading's sort arrow. The header's signal then sets both boxes to the
    // same values with their signals blocked, so it does not come round again.
    EventsView->sortByColumn(column, order);
}

// One bit for each checked box: critical and peaks alone give 1 | 4 = 5. With no box checked the
// mask is 0 and the list is empty.
unsigned TUpcoming::chosenGroups() const
{
    return (CriticalBox->isChecked() ? TUpcomingFilter::Critical : 0u)
        | (DoubleBox->isChecked() ? TUpcomingFilter::DoubleTriple : 0u)
        | (PeaksBox->isChecked() ? TUpcomingFilter::PeaksLows : 0u)
        | (HighLowBox->isChecked() ? TUpcomingFilter::HighLow : 0u);
}

int TUpcoming::Months() const
{
    const int choice = MonthsBox->currentIndex();
    // The box has index -1 when nothing is chosen; that and anything past the array fall back to
    // three months.
    return kMonthChoices[std::size_t(choice >= 0 && choice < int(kMonthChoices.size()) ? choice : kDefaultChoice)];
}

// A number not offered is ignored. 6 selects index 2, and the box's signal then runs Refresh;
// choosing the index already set changes nothing.
void TUpcoming::SetMonths(int months)
{
    const auto at = std::find(kMonthChoices.begin(), kMonthChoices.end(), months);
    if (at != kMonthChoices.end())
        MonthsBox->setCurrentIndex(int(at - kMonthChoices.begin()));
}

// Once the chart is gone the last list stays as it was. Otherwise the model gets the new events
// and cycles first, then the columns follow if the cycles changed, and the cycles column is fitted
// last.
void TUpcoming::Refresh()
{
    if (!chart_)
        return;
    first_ = omq::wholeDays(chart_->StartDate);
    // The days the chart's curves count, whatever its birth date says.
    birth_ = first_ - chart_->DaysAlive;
    // The old set is read before setEvents replaces it; showCycles needs it to find the sorted
    // cycle again.
    const omq::CycleSet before = model_.cycles(), cycles = chart_->Cycles();
    try {
        last_ = omq::spanLastDay(first_, Months());
        model_.setEvents(omq::dayEvents(birth_, first_, last_, cycles), cycles);
        RangeLabel->setText(tr("%1 to %2").arg(omq::shortDateText(omq::DateValue(first_)),
                                               omq::shortDateText(omq::DateValue(last_))));
    } catch (const omq::Error &e) {
        // A chart from a file may start before 1601: nothing to list.
        last_ = first_;
        // The cycles are passed even with no events, so that the columns still match the chart.
        model_.setEvents({}, cycles);
        RangeLabel->setText(MessageText(e));
    }
    if (cycles != before)
        showCycles(before);
    fitCyclesColumn();
}

QString TUpcoming::Heading() const
{
    const QString name = chart_ ? omq::displayText(chart_->PersonName).trimmed() : QString();
    const QString range = RangeLabel->text();
    return name.isEmpty() ? tr("Upcoming days: %1").arg(range) : tr("Upcoming days of %1: %2").arg(name, range);
}

// These are rows of the filter, as the view shows them, not of the model. They come in the order
// of selection, so they are sorted to read as on screen.
QList<int> TUpcoming::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : EventsView->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// With nothing selected the list of rows is empty, which tableTexts takes as all rows. Copying
// without a selection thus copies the whole list.
QString TUpcoming::TabText(bool selectedOnly) const
{
    QString text;
    for (const QStringList &row : omq::tableTexts(filter_, selectedOnly ? selectedRows() : QList<int>()))
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

std::string TUpcoming::CsvText() const
{
    std::string text;
    for (const QStringList &row : omq::tableTexts(filter_)) {
        std::vector<std::string> fields;
        for (const QString &cell : row)
            fields.push_back(cell.toStdString());
        // csvRecord makes the whole record; nothing is put between records here.
        text += omq::csvRecord(fields);
    }
    return text;
}

void TUpcoming::CopyClick()
{
    QGuiApplication::clipboard()->setText(TabText(true));
}

// Both checks come before the dialog, so the user is not asked for settings that cannot be used.
// Cancelling the dialog returns without an error.
void TUpcoming::PrintClick()
{
    if (!omq::printModule().hasDefaultPrinter())
        throw omq::Error(omq::msg::NoDefaultPrinter);
    QPrinter &printer = Application->Printer();
    if (omq::printModule().isPrinting(printer))
        throw omq::Error(omq::msg::PrintingInProgress);
    if (!TPrintDialog().Execute(this, printer))
        return;
    PrintTo(printer);
}

void TUpcoming::PrintTo(QPrinter &printer) const
{
    omq::PrintedTable table;
    table.title = Heading();
    const QList<QStringList> texts = omq::tableTexts(filter_);
    // tableTexts puts the captions first even when no event is shown, so there is a first element
    // to take; the rest are the rows.
    table.captions = texts.constFirst();
    table.rows = texts.mid(1);
    for (int c = 0; c < model_.columnCount(); ++c)
        table.rightAligned << (c >= TUpcomingModel::FirstValueColumn);
    omq::printTable(printer, table);
}

void TUpcoming::CsvClick()
{
    QString fileName;
    const QString offered = omq::fileNameFor(chart_ ? chart_->PersonName : QString());
    if (!omq::askSaveFile(this, QStringLiteral("CsvFileDialog"), tr("Export CSV"), tr("CSV file (*.csv)"),
                          QStringLiteral("csv"), offered, fileName))
        return;
    omq::writePlanFile(fileName, CsvText());
}

// Goes through the model and not the filter, so the sort chosen in the window does not reach the
// calendar. The group test is the one filterAcceptsRow makes.
void TUpcoming::CalendarClick()
{
    if (!chart_)
        return;
    // The events the list shows, in the order of their days.
    std::vector<omq::DayEvent> shown;
    for (const omq::DayEvent &event : model_.events())
        if (filter_.groups() & TUpcomingFilter::groupOf(event.kind))
            shown.push_back(event);
    TCalendarExport dialog(this);
    // The dialog is told how many events are to be exported, which is why they are gathered before
    // it opens.
    dialog.ForList(int(shown.size()));
    if (!dialog.Execute(chart_->PersonName))
        return;
    omq::writePlanFile(dialog.FileName,
                       omq::calendarOf(chart_->PersonName, birth_, shown, dialog.AlarmMinute(), model_.cycles()));
}

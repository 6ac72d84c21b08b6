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
#include "TablePrint.h"
#include "datevalue.h"
#include "events.h"
#include "errors.h"
#include "planning.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QLocale>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <array>

namespace {
// The months the window offers, in the order of its box.
constexpr std::array<int, 4> kMonthChoices = {1, 3, 6, 12};
constexpr int kDefaultChoice = 1;
} // namespace

TUpcoming *TUpcoming::Of(const TMDIChild *chart)
{
    return chart ? chart->findChild<TUpcoming *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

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

TUpcoming::TUpcoming(TMDIChild *chart) : QWidget(chart, Qt::Window), chart_(chart)
{
    setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    HintTracker::applyHints(this);
    const QString name = omq::displayText(chart->PersonName).trimmed();
    if (!name.isEmpty())
        setWindowTitle(tr("Upcoming Days of %1").arg(name));
    filter_.setSourceModel(&model_);
    EventsView->setModel(&filter_);
    for (int c = 0; c < TUpcomingModel::ColumnCount; ++c)
        SortBox->addItem(model_.headerData(c, Qt::Horizontal).toString());
    MonthsBox->setCurrentIndex(kDefaultChoice);
    bindControls();
    sortShown(TUpcomingModel::DateColumn, Qt::AscendingOrder);
    // Rows as high as their text, as a list in a dialog has them.
    EventsView->verticalHeader()->setDefaultSectionSize(EventsView->fontMetrics().lineSpacing() + 6);
    fitColumns();
    Refresh();
    // Room for every column as wide as its texts, within reason.
    const int wanted = EventsView->horizontalHeader()->length() + 2 * EventsView->frameWidth()
        + EventsView->verticalScrollBar()->sizeHint().width();
    resize(std::max(width(), std::min(wanted + layout()->contentsMargins().left() * 2, 900)), height());
    resize(size().expandedTo(minimumSizeHint()));
}

void TUpcoming::bindControls()
{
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
    for (QCheckBox *box : {CriticalBox, DoubleBox, PeaksBox, HighLowBox})
        connect(box, &QCheckBox::toggled, this, [this] { filter_.setGroups(chosenGroups()); });
    connect(SortBox, &QComboBox::currentIndexChanged, this, &TUpcoming::sortChosen);
    connect(DescendingBox, &QCheckBox::toggled, this, &TUpcoming::sortChosen);
    // A click on a heading sorts as well: the boxes show what it chose.
    connect(EventsView->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int column, Qt::SortOrder order) {
                const QSignalBlocker sortBlocker(SortBox), orderBlocker(DescendingBox);
                SortBox->setCurrentIndex(column);
                DescendingBox->setChecked(order == Qt::DescendingOrder);
            });
    if (chart_)
        connect(chart_, &TMDIChild::Moved, this, &TUpcoming::Refresh);
}

void TUpcoming::fitColumns()
{
    // Wide enough for every text a column can hold, not only the rows in
    // sight: nothing is cut off, and the columns stay put as the list changes.
    std::array<QStringList, TUpcomingModel::ColumnCount> texts;
    texts[TUpcomingModel::DateColumn] << omq::shortDateText(omq::encodeDate(2888, 12, 28));
    for (int day = 1; day <= 7; ++day)
        texts[TUpcomingModel::WeekdayColumn] << QLocale().dayName(day, QLocale::ShortFormat);
    for (int kind = int(omq::EventKind::Critical); kind <= int(omq::EventKind::AllLow); ++kind) {
        omq::DayEvent event{0, static_cast<omq::EventKind>(kind), 0, {0, 0, 0}};
        texts[TUpcomingModel::EventColumn] << omq::eventName(event.kind);
        // The cycles a critical day, or a double one, can name.
        for (omq::CycleMask cycles = 1; cycles < 7; ++cycles) {
            event.cycles = cycles;
            texts[TUpcomingModel::CyclesColumn] << omq::eventCycles(event);
        }
    }
    for (int c = TUpcomingModel::PhysicalColumn; c <= TUpcomingModel::IntellectualColumn; ++c)
        texts[std::size_t(c)] << omq::percentText(-100) << omq::percentText(100);
    const QFontMetrics metrics = EventsView->fontMetrics();
    // The item's own margins, and a little air.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, EventsView) + 1)
        + 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    QHeaderView *header = EventsView->horizontalHeader();
    for (int c = 0; c < TUpcomingModel::ColumnCount; ++c) {
        int width = header->sectionSizeHint(c);
        for (const QString &text : texts[std::size_t(c)])
            width = std::max(width, metrics.horizontalAdvance(text) + margin);
        header->resizeSection(c, width);
    }
}

void TUpcoming::sortChosen()
{
    sortShown(SortBox->currentIndex(), DescendingBox->isChecked() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TUpcoming::sortShown(int column, Qt::SortOrder order)
{
    EventsView->sortByColumn(column, order);
}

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
    return kMonthChoices[std::size_t(choice >= 0 && choice < int(kMonthChoices.size()) ? choice : kDefaultChoice)];
}

void TUpcoming::SetMonths(int months)
{
    const auto at = std::find(kMonthChoices.begin(), kMonthChoices.end(), months);
    if (at != kMonthChoices.end())
        MonthsBox->setCurrentIndex(int(at - kMonthChoices.begin()));
}

void TUpcoming::Refresh()
{
    if (!chart_)
        return;
    first_ = omq::wholeDays(chart_->StartDate);
    // The days the chart's curves count, whatever its birth date says.
    birth_ = first_ - chart_->DaysAlive;
    try {
        last_ = omq::spanLastDay(first_, Months());
        model_.setEvents(omq::dayEvents(birth_, first_, last_));
        RangeLabel->setText(tr("%1 to %2").arg(omq::shortDateText(omq::DateValue(first_)),
                                               omq::shortDateText(omq::DateValue(last_))));
    } catch (const omq::Error &e) {
        // A chart from a file may start before 1601: nothing to list.
        last_ = first_;
        model_.setEvents({});
        RangeLabel->setText(MessageText(e));
    }
}

QString TUpcoming::Heading() const
{
    const QString name = chart_ ? omq::displayText(chart_->PersonName).trimmed() : QString();
    const QString range = RangeLabel->text();
    return name.isEmpty() ? tr("Upcoming days: %1").arg(range) : tr("Upcoming days of %1: %2").arg(name, range);
}

QList<int> TUpcoming::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : EventsView->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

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
        text += omq::csvRecord(fields);
    }
    return text;
}

void TUpcoming::CopyClick()
{
    QGuiApplication::clipboard()->setText(TabText(true));
}

void TUpcoming::PrintClick()
{
    if (QPrinterInfo::defaultPrinter().isNull())
        throw omq::Error(omq::msg::NoDefaultPrinter);
    QPrinter &printer = Application->Printer();
    if (printer.printerState() == QPrinter::Active)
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
    table.captions = texts.constFirst();
    table.rows = texts.mid(1);
    for (int c = 0; c < TUpcomingModel::ColumnCount; ++c)
        table.rightAligned << (c >= TUpcomingModel::PhysicalColumn);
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
    dialog.ForList(int(shown.size()));
    if (!dialog.Execute(chart_->PersonName))
        return;
    omq::writePlanFile(dialog.FileName, omq::calendarOf(chart_->PersonName, birth_, shown, dialog.AlarmMinute()));
}

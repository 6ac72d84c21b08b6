// The Upcoming Days window of a chart and the chart menu's calendar export:
// what they list, how the list follows the chart, and what leaves it (the
// clipboard, CSV and iCalendar files, a printed table).
#include "Application.h"
#include "CalendarChecks.h"
#include "CalendarExport.h"
#include "Childwin.h"
#include "Locale.h"
#include "Main.h"
#include "PictureChecks.h"
#include "TestKit.h"
#include "Upcoming.h"
#include "datevalue.h"
#include "events.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QJsonArray>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Counted on the same scale as day(): the Right key in followsTheChart moves a chart from this
// number to day(2024, 5, 2). Subtracting kAnnDays gives 45413 - 12481 = 32932, the birth day that
// the tests hand to the core.
const qint64 k1May2024 = 45413;
// Ann, born 28 February 1990, on 1 May 2024.
const std::int32_t kAnnDays = 12481;

// Dates go through the same encodeDate and wholeDays as the program's own values, so expected days
// compare as plain integers without a fraction.
qint64 day(int y, int m, int d)
{
    return omq::wholeDays(omq::encodeDate(y, m, d));
}

// The chart stores a start and a day count, so the birth day follows from both. With another start
// and the same count it moves too: a chart from 1 June 2024 belongs to someone born on 31 March
// 1990. Tests that pass a start must therefore take start - days as the birth day.
TMDIChild *annsChart(qint64 start = k1May2024, std::int32_t days = kAnnDays)
{
    return openDrawnChart("Ann", days, double(start));
}

// The chart's window, opened from its menu as a user opens it.
TUpcoming *openUpcoming(TMDIChild *chart)
{
    // The menu is asked for before its item is looked up, as every use of its items here does.
    // Asking again adds no second item, so this helper may be called repeatedly on one chart.
    chart->ChartMenu();
    auto *item = chart->findChild<QAction *>("UpcomingItem");
    if (!item)
        return nullptr;
    // The window is not returned by the action; it is found afterwards through its chart. A null
    // result means no item or no window, which is why callers check the pointer before using it.
    item->trigger();
    TUpcoming *window = TUpcoming::Of(chart);
    // Key presses and focus need a window that is really on screen. A timeout only warns here, and
    // the test then fails at whichever check depends on it.
    if (window && !QTest::qWaitForWindowExposed(window))
        qWarning("the window did not show");
    return window;
}

// The events of a person born on birth over first..last, as the core gives them.
std::vector<omq::DayEvent> eventsOver(qint64 birth, qint64 first, qint64 last)
{
    // No cycle set is passed, so this gives the events of the three primary cycles. Tests with
    // another choice of cycles call dayEvents with the set themselves.
    return omq::dayEvents(birth, first, last);
}

// The dates of the rows shown, in the order shown.
QStringList shownDates(TUpcoming *w)
{
    // Read through the filter, so hidden rows are missing and the current sort decides the order.
    // A day with two events gives its date twice.
    QStringList dates;
    for (const omq::DayEvent &e : w->Filter().shownEvents())
        dates << isoDay(e.date);
    return dates;
}

// The counterpart of shownDates for events taken straight from the core. Repeated dates are kept
// here as well, so a row lost on a day with several events still shows up in the comparison.
QStringList datesOf(const std::vector<omq::DayEvent> &events)
{
    QStringList dates;
    for (const omq::DayEvent &e : events)
        dates << isoDay(e.date);
    return dates;
}

// Types the name into a save dialog's file name box and presses Enter.
ModalScript::Action saveAs(const QString &name)
{
    // The name is captured by value because the action runs later, once the dialog is open and the
    // caller's temporary string may be gone.
    return [name](QWidget *w) {
        auto *edit = w->findChild<QLineEdit *>("fileNameEdit");
        // Closing the dialog ends its modal loop. Without that the click that opened it would not
        // return, and the test would hang instead of failing.
        if (!edit) {
            w->close();
            return;
        }
        edit->setFocus();
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Qt's question before a file is replaced: yes.
void replaceIt(QWidget *w)
{
    // A box without a Yes button, or a window of another kind, is closed so that the modal loop
    // still ends.
    auto *box = qobject_cast<QMessageBox *>(w);
    if (box && box->button(QMessageBox::Yes))
        box->button(QMessageBox::Yes)->click();
    else
        w->close();
}

// The calendar dialog: months (0: leave) and a reminder time (empty: none).
ModalScript::Action calendarChoice(int months, const QString &alarm)
{
    // Runs while the dialog is open and finishes by pressing OK, which lets the export go on to
    // its file dialog. Both values are captured by copy, since the test has moved on to the click
    // by then.
    return [months, alarm](QWidget *w) {
        auto *dialog = qobject_cast<TCalendarExport *>(w);
        if (!dialog) {
            w->close();
            return;
        }
        // With 0 the spin box keeps what the dialog came up with. calendarFromTheWindow uses this
        // to see that the window's own three months are offered.
        if (months > 0)
            dialog->MonthsSpin->setValue(months);
        // Set in both directions and not just switched on, because the dialog starts from the last
        // choice and may come up with the reminder already checked.
        dialog->AlarmBox->setChecked(!alarm.isEmpty());
        if (!alarm.isEmpty())
            dialog->AlarmTime->setTime(QTime::fromString(alarm, "HH:mm"));
        dialog->Buttons->button(QDialogButtonBox::Ok)->click();
    };
}

// Every row's kind and the values the core gives for it, as Python read them.
QStringList summariesOf(const QJsonObject &calendar)
{
    // Each line is the start date, a space and the summary, such as "2024-05-03 Ann: Critical day,
    // Intuitive". expectedSummaries builds the same form from the core's events, so the two lists
    // compare directly, order included.
    QStringList lines;
    for (const QJsonValue &v : calendar["events"].toArray()) {
        const QJsonObject e = v.toObject();
        lines << e["start"].toString() + " " + e["summary"].toString();
    }
    return lines;
}

// The English names of the cycles, by index.
const QStringList kCycleNames{"Physical",  "Emotional", "Intellectual", "Intuitive", "Aesthetic",
                              "Awareness", "Spiritual", "Passion",      "Mastery",   "Wisdom"};

// The number of a cycle is its index into kCycleNames, so that list must keep the order of the
// enumerators. The names come out in the order of the set's list, which is also the order of the
// value columns.
QStringList namesOf(omq::CycleSet cycles)
{
    QStringList names;
    for (omq::Cycle c : cycles.list())
        names << kCycleNames[int(c)];
    return names;
}

// "+87%", "-43%", "0%".
QString signedPercent(int value)
{
    // The minus sign comes with the number itself, so only a positive value needs a sign added,
    // and zero gets none.
    return (value > 0 ? "+" : "") + QString::number(value) + "%";
}

// Ann's intuitive cycle (38 days) in May 2024: 1 May is phase 17 of it
// (12481 = 38 * 328 + 17). Phase 19 and 0 are its critical days (sine 0),
// 9 its peak and 28 its low (each the earlier of two equal days), 6 to 13
// round to +84% .. +100% and 25 to 32 to -84% .. -100%: alone, "all high"
// and "all low".
const QStringList kIntuitiveMay{
    "5/3/24|Fri|Critical day|Intuitive|0%",  "5/9/24|Thu|All low||-84%",
    "5/10/24|Fri|All low||-92%",             "5/11/24|Sat|All low||-97%",
    "5/12/24|Sun|Low|Intuitive|-100%",       "5/12/24|Sun|All low||-100%",
    "5/13/24|Mon|All low||-100%",            "5/14/24|Tue|All low||-97%",
    "5/15/24|Wed|All low||-92%",             "5/16/24|Thu|All low||-84%",
    "5/22/24|Wed|Critical day|Intuitive|0%", "5/28/24|Tue|All high||+84%",
    "5/29/24|Wed|All high||+92%",            "5/30/24|Thu|All high||+97%",
    "5/31/24|Fri|Peak|Intuitive|+100%",      "5/31/24|Fri|All high||+100%",
};

// The person's name is part of each summary, so it has to be the name the chart was opened with.
QStringList expectedSummaries(const QString &person, const std::vector<omq::DayEvent> &events)
{
    QStringList lines;
    for (const omq::DayEvent &e : events)
        lines << isoDay(e.date) + " " + englishSummary(person, e);
    return lines;
}
} // namespace

// QtTest runs the private slots in the order declared, and calls init and cleanup around every
// data row. A slot ending in _data supplies the rows for the test of the same name. Each test
// compares what the window shows or writes with events asked from the core for the same birth day
// and range.
class TestUpcoming : public QObject {
    Q_OBJECT

private slots:
    // Dates like "5/1/24" and day names like "Wed" are compared as text, so the locale is fixed
    // before a test opens a window and does not depend on the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // A new program for each data row keeps what one test changes, such as the cycles shown or the
    // last calendar choice, out of the next.
    void init() { env_ = std::make_unique<ProgramInFreshFolder>(); }
    // Ends the old program before the next one starts. If init did this by assignment alone, the
    // new object would be built while the old one still existed.
    void cleanup() { env_.reset(); }

    void menuItems();
    void listsTheMonthsAhead_data();
    void listsTheMonthsAhead();
    void rowTexts();
    void onePerChartClosedWithIt();
    void followsTheChart_data();
    void followsTheChart();
    void filters_data();
    void filters();
    void sorts_data();
    void sorts();
    void headingClickShowsInTheBoxes();
    void copies();
    void keyboard();
    void csvFile();
    void calendarFromTheWindow();
    void calendarFromTheMenu_data();
    void calendarFromTheMenu();
    void failedWriteKeepsTheFile();
    void printsEveryRow();
    void printWithoutPrinter();
    void chartBefore1601();
    void followsTheCyclesShown();
    void listsTheCyclesShown_data();
    void listsTheCyclesShown();
    void calendarOfTheCyclesShown_data();
    void calendarOfTheCyclesShown();

private:
    // Null between cleanup and the next init. Tests write their files into its folder.
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestUpcoming::menuItems()
{
    TMDIChild *chart = annsChart();
    // Positions in this list are what the user sees, so the neighbours of an item are checked
    // through it.
    const QList<QAction *> items = chart->ChartMenu()->actions();
    // After everything else, set apart by a line.
    const auto at = std::find_if(items.begin(), items.end(), [](QAction *a) { return a->objectName() == "UpcomingItem"; });
    QVERIFY(at != items.end());
    // The first condition guards the step back: with the item at the front there would be nothing
    // before it to read.
    QVERIFY(at != items.begin() && (*(at - 1))->isSeparator());
    QVERIFY(at + 1 != items.end());
    QCOMPARE((*(at + 1))->objectName(), QString("ExportCalendarItem"));
    QCOMPARE((*at)->text(), QString("&Upcoming Days…"));
    QCOMPARE((*(at + 1))->text(), QString("Export Ca&lendar…"));
    QVERIFY(!(*at)->statusTip().isEmpty());
    QVERIFY(!(*(at + 1))->statusTip().isEmpty());
    // Built once: asking again gives the same items.
    QCOMPARE(chart->findChildren<QAction *>("UpcomingItem").size(), 1);
}

void TestUpcoming::listsTheMonthsAhead_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<int>("months"); // 0: as the window opens
    QTest::addColumn<qint64>("last");
    // The last day is the one before the same day of the month after the range: 1 May plus three
    // months is 1 August, so the list ends on 31 July.
    QTest::newRow("three months by default") << k1May2024 << 0 << day(2024, 7, 31);
    QTest::newRow("one month") << k1May2024 << 1 << day(2024, 5, 31);
    QTest::newRow("six months") << k1May2024 << 6 << day(2024, 10, 31);
    QTest::newRow("twelve months") << k1May2024 << 12 << day(2025, 4, 30);
    // There is no 31 February, so the range runs to the last day of that month, 29 in the leap
    // year 2024, and not to the day before it.
    QTest::newRow("from 31 January") << day(2024, 1, 31) << 1 << day(2024, 2, 29);
    // Six months from 1 November 9999 would end in April 10000; the range stops at the last day of
    // the year 9999 instead.
    QTest::newRow("cut at the calendar's end") << day(9999, 11, 1) << 6 << day(9999, 12, 31);
}

void TestUpcoming::listsTheMonthsAhead()
{
    QFETCH(qint64, start);
    QFETCH(int, months);
    QFETCH(qint64, last);
    TMDIChild *chart = annsChart(start);
    TUpcoming *w = openUpcoming(chart);
    QVERIFY(w);
    // The chart owns the window, which ties their lifetimes together, and yet it is a window of
    // its own and not a pane inside the chart.
    QCOMPARE(w->parent(), chart);
    QVERIFY(w->isWindow());
    // SetMonths is skipped for 0, so that the first row tests the range a newly opened window has
    // by itself.
    if (months)
        w->SetMonths(months);
    QCOMPARE(w->Months(), months ? months : 3);
    QCOMPARE(w->FirstDay(), start);
    QCOMPARE(w->LastDay(), last);
    // The chart's day count decides, as its curves do.
    const qint64 birth = start - kAnnDays;
    // Comparing whole lists covers both ends of the range and the order of the rows as well as
    // their dates.
    QCOMPARE(shownDates(w), datesOf(eventsOver(birth, start, last)));
    QCOMPARE(w->RangeLabel->text(), omq::shortDateText(double(start)) + " to " + omq::shortDateText(double(last)));
    QCOMPARE(w->windowTitle(), QString("Upcoming Days of Ann"));
}

void TestUpcoming::rowTexts()
{
    // Ann's day 12481 is day 15 of 23, 21 of 28 and 7 of 33. Three quarters through the emotional
    // cycle the sine is -1, and the other two come to -0.82 and +0.97. Those are the three values
    // of the "Low" row expected below.
    TMDIChild *chart = annsChart();
    TUpcoming *w = openUpcoming(chart);
    QVERIFY(w);
    const QAbstractItemModel &m = w->Filter();
    const QStringList captions{"Date", "Day", "Event", "Cycles", "Physical", "Emotional", "Intellectual"};
    for (int c = 0; c < captions.size(); ++c)
        QCOMPARE(m.headerData(c, Qt::Horizontal).toString(), captions[c]);
    // Each kind's row as shown, the values as the core gives them.
    QMap<QString, QStringList> firstOfKind;
    // Only the first row of each event name is kept. The list has not been sorted or filtered yet,
    // so that is the earliest one, the same event that the search in the core's list finds further
    // down.
    for (int r = 0; r < m.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m.columnCount(); ++c)
            cells << m.index(r, c).data().toString();
        if (!firstOfKind.contains(cells[2]))
            firstOfKind[cells[2]] = cells;
    }
    // 1 May 2024 was a Wednesday: Ann's emotional low, as the core's tests know it.
    QCOMPARE(firstOfKind["Low"], (QStringList{"5/1/24", "Wed", "Low", "Emotional", "-82%", "-100%", "+97%"}));
    const std::vector<omq::DayEvent> events = eventsOver(k1May2024 - kAnnDays, k1May2024, day(2024, 7, 31));
    // The result is dereferenced directly, so the range must contain the kind asked for. Three
    // months of Ann's chart contain a single critical day.
    const auto first = [&](omq::EventKind kind) {
        return *std::find_if(events.begin(), events.end(), [kind](const omq::DayEvent &e) { return e.kind == kind; });
    };
    const omq::DayEvent critical = first(omq::EventKind::Critical);
    // The cycles field has one bit per cycle: 1 is physical, 2 emotional, 4 intellectual. A single
    // critical day has just one bit set, so the last branch can stand for 4. Ann's first one is 8
    // May, when day 12488 = 28 * 446 completes an emotional cycle.
    const QString cycle = QStringList{"Physical", "Emotional", "Intellectual"}[critical.cycles == 1 ? 0 : critical.cycles == 2 ? 1 : 2];
    // Only the four leading cells are compared, as the value columns already had their exact texts
    // checked in the "Low" row.
    QCOMPARE(firstOfKind["Critical day"].mid(0, 4),
             (QStringList{omq::shortDateText(double(critical.date)),
                          QLocale().dayName(omq::toQDate(double(critical.date)).dayOfWeek(), QLocale::ShortFormat),
                          "Critical day", cycle}));
    QVERIFY(firstOfKind.contains("Peak"));
    // Values right-aligned, the rest as text reads.
    QCOMPARE(m.index(0, 4).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));
}

void TestUpcoming::onePerChartClosedWithIt()
{
    TMDIChild *chart = annsChart();
    // A second chart of the same person, so that the windows cannot be told apart by name and must
    // be kept per chart.
    TMDIChild *other = annsChart(day(2024, 6, 1));
    // A QPointer turns null when the window is destroyed. That separates a deleted window from one
    // that is merely hidden.
    QPointer<TUpcoming> w = openUpcoming(chart);
    QVERIFY(w);
    // Choosing the item again gives the same window; the count of children below rules out a
    // second one left behind.
    QCOMPARE(openUpcoming(chart), w.data());
    QCOMPARE(chart->findChildren<TUpcoming *>().size(), 1);
    QPointer<TUpcoming> otherWindow = openUpcoming(other);
    QVERIFY(otherWindow && otherWindow != w);
    // Closed by itself, it comes back fresh.
    w->close();
    // No event loop runs between the statements of a test, so a deferred delete would stay queued.
    // It is delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    w = openUpcoming(chart);
    QVERIFY(w);
    // The chart window closes, and its list with it; the other stays.
    chart->parentWidget()->close();
    // Again the queued deletes are delivered first: the chart goes with its surrounding window,
    // and the list goes as the chart's child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    QVERIFY(otherWindow);
    QVERIFY(otherWindow->isVisible());
}

void TestUpcoming::followsTheChart_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<qint64>("first");
    QTest::newRow("Right") << int(Qt::Key_Right) << day(2024, 5, 2);
    QTest::newRow("Left") << int(Qt::Key_Left) << day(2024, 4, 30);
    // A page is 30 days and not a calendar month: 1 May plus 30 is 31 May, and Page Up arrives at
    // 1 April.
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << day(2024, 5, 31);
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << day(2024, 4, 1);
    QTest::newRow("Home") << int(Qt::Key_Home) << qint64(0); // today
}

void TestUpcoming::followsTheChart()
{
    QFETCH(int, key);
    QFETCH(qint64, first);
    // The 0 in the Home row stands for today. It is looked up here, in the running test, as it
    // cannot be written into the table as a fixed day.
    if (!first)
        first = omq::wholeDays(TMDIChild::Today());
    TMDIChild *chart = annsChart();
    TUpcoming *w = openUpcoming(chart);
    QVERIFY(w);
    // A number of months other than the default, to show below that browsing the chart leaves the
    // user's choice alone.
    w->SetMonths(1);
    // Keys go to the chart window, as the user browses it.
    chart->activateWindow();
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key(key));
    QCOMPARE(omq::wholeDays(chart->StartDate), first);
    QCOMPARE(w->FirstDay(), first);
    QCOMPARE(w->Months(), 1);
    // Browsing changes the start and the day count together, so the birth day stays where it was
    // and is still worked out from the first start.
    const qint64 birth = k1May2024 - kAnnDays;
    QCOMPARE(w->BirthDay(), birth);
    // The end is taken from the window itself; the exact ends of ranges are the business of
    // listsTheMonthsAhead.
    QCOMPARE(shownDates(w), datesOf(eventsOver(birth, first, w->LastDay())));
    QVERIFY(w->RangeLabel->text().startsWith(omq::shortDateText(double(first)) + " to "));
}

void TestUpcoming::filters_data()
{
    QTest::addColumn<QStringList>("off"); // boxes unchecked
    QTest::addColumn<QList<int>>("kinds");  // the kinds still shown
    using K = omq::EventKind;
    // Turns the enumerators into the plain numbers the data column holds; the test converts each
    // event's kind the same way to look it up.
    const auto all = [](std::initializer_list<K> kinds) {
        QList<int> list;
        for (K k : kinds)
            list << int(k);
        return list;
    };
    // Between them the four boxes cover the seven kinds: CriticalBox the single critical days,
    // DoubleBox the double and triple ones, PeaksBox peaks and lows, HighLowBox the days when all
    // are high or all are low. A new kind needs a box and a place in these rows.
    QTest::newRow("all on") << QStringList{}
                            << all({K::Critical, K::DoubleCritical, K::TripleCritical, K::Peak, K::Low, K::AllHigh, K::AllLow});
    QTest::newRow("no single critical days") << QStringList{"CriticalBox"}
                                             << all({K::DoubleCritical, K::TripleCritical, K::Peak, K::Low, K::AllHigh, K::AllLow});
    QTest::newRow("no double or triple") << QStringList{"DoubleBox"}
                                         << all({K::Critical, K::Peak, K::Low, K::AllHigh, K::AllLow});
    QTest::newRow("no peaks or lows") << QStringList{"PeaksBox"}
                                      << all({K::Critical, K::DoubleCritical, K::TripleCritical, K::AllHigh, K::AllLow});
    QTest::newRow("critical days only") << QStringList{"PeaksBox", "HighLowBox"}
                                        << all({K::Critical, K::DoubleCritical, K::TripleCritical});
    // With every box off the list is expected to be empty, not to fall back to showing everything.
    QTest::newRow("nothing") << QStringList{"CriticalBox", "DoubleBox", "PeaksBox", "HighLowBox"} << QList<int>{};
}

void TestUpcoming::filters()
{
    QFETCH(QStringList, off);
    QFETCH(QList<int>, kinds);
    TMDIChild *chart = annsChart();
    TUpcoming *w = openUpcoming(chart);
    QVERIFY(w);
    // Twelve months hold every kind.
    w->SetMonths(12);
    for (const QString &name : off) {
        auto *box = w->findChild<QCheckBox *>(name);
        // Each box must start checked, because the space key toggles it: one that started
        // unchecked would be switched on instead.
        QVERIFY(box && box->isChecked());
        // From the keyboard, as without a mouse.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
    }
    // The expected rows are the core's events with the unwanted kinds left out, in unchanged
    // order, so the test also notices a filter that reorders.
    std::vector<omq::DayEvent> expected;
    QSet<int> seen;
    for (const omq::DayEvent &e : eventsOver(k1May2024 - kAnnDays, k1May2024, w->LastDay())) {
        // Noted before the kind is filtered, so that the check below is about the range and not
        // about the boxes chosen.
        seen << int(e.kind);
        if (kinds.contains(int(e.kind)))
            expected.push_back(e);
    }
    // Every group has its days in twelve months (a triple critical day is rare).
    QVERIFY(seen.size() >= 6);
    QCOMPARE(shownDates(w), datesOf(expected));
    QCOMPARE(w->Filter().rowCount(), int(expected.size()));
}

void TestUpcoming::sorts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    // Two rows per column, one for each direction, so a new column is tested without a change
    // here.
    for (int c = 0; c < TUpcomingModel::ColumnCount; ++c) {
        QTest::addRow("column %d", c) << c << false;
        QTest::addRow("column %d, descending", c) << c << true;
    }
}

void TestUpcoming::sorts()
{
    QFETCH(int, column);
    QFETCH(bool, descending);
    TMDIChild *chart = annsChart();
    TUpcoming *w = openUpcoming(chart);
    QVERIFY(w);
    w->SetMonths(6);
    // Chosen from the keyboard in the boxes.
    w->SortBox->setFocus();
    // Each Down moves one entry on. For column 0 no key is pressed, which tests the order the
    // window opens with.
    while (w->SortBox->currentIndex() < column)
        QTest::keyClick(w->SortBox, Qt::Key_Down);
    if (descending) {
        w->DescendingBox->setFocus();
        QTest::keyClick(w->DescendingBox, Qt::Key_Space);
    }
    // The header's arrow must agree with the boxes, since either of them can be used to choose the
    // sort.
    QCOMPARE(w->EventsView->horizontalHeader()->sortIndicatorSection(), column);
    QCOMPARE(w->EventsView->horizontalHeader()->sortIndicatorOrder(), descending ? Qt::DescendingOrder : Qt::AscendingOrder);

    // What each column sorts by, worked out here from the event.
    const auto key = [column](const omq::DayEvent &e) -> qint64 {
        // Days sort by their place in the week, Monday 1 to Sunday 7, and events by the number of
        // their kind, not by the text shown. Four columns come before the values, so column 5
        // reads percent[1], the emotional one.
        switch (column) {
        case 0: return e.date;
        case 1: return omq::toQDate(double(e.date)).dayOfWeek();
        case 2: return int(e.kind);
        case 3: return int(e.cycles);
        default: return e.percent[column - 4];
        }
    };
    const std::vector<omq::DayEvent> shown = w->Filter().shownEvents();
    // Sorting must not drop rows. With every box still checked the filter shows as many events as
    // the model holds.
    QCOMPARE(shown.size(), w->Model().events().size());
    // Comparing neighbours is enough: if each pair is in order, so is the whole list. Starting at
    // 1 also keeps an empty or one-row list from reading before its start.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        const qint64 a = key(shown[i - 1]), b = key(shown[i]);
        QVERIFY2(descending ? a >= b : a <= b, qPrintable(QString("rows %1 and %2").arg(i - 1).arg(i)));
        // Among equals the days keep their order, latest first when descending.
        if (a == b)
            QVERIFY(descending ? shown[i - 1].date >= shown[i].date : shown[i - 1].date <= shown[i].date);
    }
}

void TestUpcoming::headingClickShowsInTheBoxes()
{
    TUpcoming *w = openUpcoming(annsChart());
    QVERIFY(w);
    QHeaderView *header = w->EventsView->horizontalHeader();
    // Clicks the middle of a section, away from the edges where a press would start resizing. The
    // position is taken in the header's viewport, which is the widget that receives the mouse.
    const auto click = [&](int section) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    };
    click(TUpcomingModel::PhysicalColumn);
    QCOMPARE(w->SortBox->currentIndex(), int(TUpcomingModel::PhysicalColumn));
    // The direction after the first click is not assumed. It is remembered, and the second click
    // on the same heading has to reverse it.
    const bool first = w->DescendingBox->isChecked();
    click(TUpcomingModel::PhysicalColumn);
    QCOMPARE(w->DescendingBox->isChecked(), !first);
    // Descending after the first click means ascending now, so the two orders appear swapped here.
    QCOMPARE(header->sortIndicatorOrder(), first ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TestUpcoming::copies()
{
    TUpcoming *w = openUpcoming(annsChart());
    QVERIFY(w);
    w->SetMonths(1);
    const QAbstractItemModel &m = w->Filter();
    // Reads the rows when it is called and not when it is defined. After the filter and sort
    // change further down, the same lambda gives the new texts.
    const auto line = [&](int row) {
        QStringList cells;
        for (int c = 0; c < m.columnCount(); ++c)
            cells << m.index(row, c).data().toString();
        return cells.join('\t') + '\n';
    };
    const QString captions = "Date\tDay\tEvent\tCycles\tPhysical\tEmotional\tIntellectual\n";
    QString all = captions;
    for (int r = 0; r < m.rowCount(); ++r)
        all += line(r);

    // Nothing selected: every row, from the button.
    QGuiApplication::clipboard()->clear();
    w->EventsView->clearSelection();
    w->CopyButton->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), all);

    // Two rows chosen: those, in the list's order, with Ctrl+C in the list.
    QItemSelectionModel *selection = w->EventsView->selectionModel();
    // Row 3 is chosen before row 1 on purpose. A copy in the order of selection would then differ
    // from one in the order of the list.
    selection->select(m.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(m.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Emptied first, so that a key press that copies nothing cannot pass on what was there before.
    QGuiApplication::clipboard()->clear();
    w->EventsView->setFocus();
    QTest::keyClick(w->EventsView, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), captions + line(1) + line(3));

    // Sorted and filtered, as shown.
    w->PeaksBox->setChecked(false);
    w->SortBox->setCurrentIndex(TUpcomingModel::EmotionalColumn);
    // A remaining selection would limit the copy to the chosen rows, as the step before has just
    // shown.
    w->EventsView->clearSelection();
    w->CopyButton->click();
    QString shown = captions;
    for (int r = 0; r < m.rowCount(); ++r)
        shown += line(r);
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    // The tabs on both sides make this match the whole Event cell, not a piece of some other text.
    QVERIFY(!shown.contains("\tPeak\t"));
}

void TestUpcoming::keyboard()
{
    TUpcoming *w = openUpcoming(annsChart());
    QVERIFY(w);
    // Focus moves by keyboard only in the active window, so the test waits for that before the
    // first key.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Each control in turn with Tab, the list among them.
    QList<QWidget *> reached;
    w->MonthsBox->setFocus();
    // Tab goes round in a circle, so the loop stops at the first widget seen before. The limit of
    // 14 is one more than the 13 controls listed below. If Tab stayed inside the list, the focus
    // would repeat there and the buttons after it would be missing.
    for (int i = 0; i < 14 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Only that each control can be reached is checked, not the order in which Tab gets there.
    for (QWidget *control : std::initializer_list<QWidget *>{w->MonthsBox, w->SortBox, w->DescendingBox, w->CriticalBox,
                                                             w->DoubleBox, w->PeaksBox, w->HighLowBox, w->EventsView,
                                                             w->CopyButton, w->PrintButton, w->CsvButton,
                                                             w->CalendarButton, w->CloseButton})
        QVERIFY2(reached.contains(control), qPrintable(control->objectName() + " not reached with Tab"));
    // Access keys reach the boxes and the list.
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w->EventsView);
    QTest::keyClick(w, Qt::Key_M, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), w->MonthsBox);
    // One step down from the three months the window opens with is the entry for six.
    QTest::keyClick(w->MonthsBox, Qt::Key_Down);
    QCOMPARE(w->Months(), 6);
    // The list moves with the arrows.
    w->EventsView->setFocus();
    // The first Down settles on some current row, whichever it is; the second must then move
    // exactly one further.
    QTest::keyClick(w->EventsView, Qt::Key_Down);
    const int row = w->EventsView->currentIndex().row();
    QTest::keyClick(w->EventsView, Qt::Key_Down);
    QCOMPARE(w->EventsView->currentIndex().row(), row + 1);
    // Escape closes it.
    QPointer<TUpcoming> gone = w;
    QTest::keyClick(w->EventsView, Qt::Key_Escape);
    // Either state will do at this point, hidden or already destroyed. After the queued deletes
    // are delivered it must be destroyed.
    QVERIFY(!w->isVisible() || !gone);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!gone);
}

void TestUpcoming::csvFile()
{
    TUpcoming *w = openUpcoming(annsChart());
    QVERIFY(w);
    w->SetMonths(6);
    w->PeaksBox->setChecked(false);
    const QString path = env_->folder.filePath("ann.csv");
    // The file exists before the export, so the save dialog has to ask about replacing it and
    // there are permissions to keep. A new file under the common umask of 022 would get 0644,
    // which the check for 0640 tells apart.
    writeBytes(path, "earlier");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    ModalScript script;
    // Qt's dialog asks before it replaces a file.
    script.on("CsvFileDialog", saveAs(path)).on("", replaceIt);
    // The click returns once the dialogs are done, so the script answering them has to be set up
    // before it.
    w->CsvButton->click();
    QVERIFY(script.finished());
    const QByteArray bytes = fileBytes(path);
    // Every record ends with a line break, the last one too.
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(bytes.startsWith("Date,Day,Event,Cycles,Physical,Emotional,Intellectual\r\n"));
    // Replaced as Save replaces a file: its permissions stay.
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask leaves out the file type bits that st_mode also carries.
    QCOMPARE(int(st.st_mode & 0777), 0640);

    QString error;
    const QList<QStringList> records = csvAsPython(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The table's texts start with the row of captions, so they line up with the records of the
    // file, heading included.
    const QList<QStringList> shown = omq::tableTexts(w->Filter());
    QCOMPARE(records, shown);
    // The cycles of a double critical day hold a comma: quoted, read whole.
    QVERIFY(std::any_of(records.begin(), records.end(), [](const QStringList &r) { return r.value(3).contains(", "); }));
}

void TestUpcoming::calendarFromTheWindow()
{
    TUpcoming *w = openUpcoming(annsChart());
    QVERIFY(w);
    w->SetMonths(3);
    // With these two boxes off, double and triple critical days, peaks and lows remain. The
    // calendar must hold just the rows the window shows.
    w->CriticalBox->setChecked(false);
    w->HighLowBox->setChecked(false);
    // The sort does not change the calendar's order: by day.
    w->SortBox->setCurrentIndex(TUpcomingModel::EventColumn);
    ModalScript script;
    // The name is given without an extension, and the file is then looked for as "plan.ics". The
    // months are left as offered, so the expected events run to 31 July, the window's three
    // months.
    script.on("CalendarExport", calendarChoice(0, "07:45")).on("CalendarFileDialog", saveAs(env_->folder.filePath("plan")));
    w->CalendarButton->click();
    QVERIFY(script.finished());
    QString error;
    const QJsonObject calendar = icsAsPython(env_->folder.filePath("plan.ics"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    std::vector<omq::DayEvent> expected;
    // The same choice as the boxes, made on the core's list. That list is in order of days, which
    // is the order the file must have even though the window is sorted by event.
    for (const omq::DayEvent &e : eventsOver(k1May2024 - kAnnDays, k1May2024, day(2024, 7, 31)))
        if (e.kind != omq::EventKind::Critical && e.kind != omq::EventKind::AllHigh && e.kind != omq::EventKind::AllLow)
            expected.push_back(e);
    QVERIFY(!expected.empty());
    QCOMPARE(calendar["name"].toString(), QString("Ann"));
    QCOMPARE(summariesOf(calendar), expectedSummaries("Ann", expected));
    for (const QJsonValue &v : calendar["events"].toArray()) {
        const QJsonArray alarms = v.toObject()["alarms"].toArray();
        QCOMPARE(alarms.size(), 1);
        // The reminder is counted in seconds from the start of the day: 07:45 is 7 * 3600 + 45 *
        // 60 = 27900, positive because it falls after midnight.
        QCOMPARE(alarms[0].toObject()["trigger"].toDouble(), 7 * 3600.0 + 45 * 60);
    }
}

void TestUpcoming::calendarFromTheMenu_data()
{
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("alarm");
    QTest::addColumn<qint64>("last");
    QTest::newRow("two months, no reminder") << 2 << "" << day(2024, 6, 30);
    QTest::newRow("twelve months, at nine") << 12 << "09:00" << day(2025, 4, 30);
}

void TestUpcoming::calendarFromTheMenu()
{
    QFETCH(int, months);
    QFETCH(QString, alarm);
    QFETCH(qint64, last);
    TMDIChild *chart = annsChart();
    // No Upcoming Days window is opened here: the export works from the chart alone and so takes
    // every kind of event.
    chart->ChartMenu();
    ModalScript script;
    script.on("CalendarExport", calendarChoice(months, alarm)).on("CalendarFileDialog", saveAs(env_->folder.filePath("ann")));
    chart->findChild<QAction *>("ExportCalendarItem")->trigger();
    QVERIFY(script.finished());
    // The two dialogs must appear in this order: the choices first, then the file name.
    QCOMPARE(script.seen(), (QStringList{"CalendarExport", "CalendarFileDialog"}));
    QString error;
    const QJsonObject calendar = icsAsPython(env_->folder.filePath("ann.ics"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const std::vector<omq::DayEvent> expected = eventsOver(k1May2024 - kAnnDays, k1May2024, last);
    QCOMPARE(summariesOf(calendar), expectedSummaries("Ann", expected));
    const QJsonObject first = calendar["events"].toArray().first().toObject();
    QCOMPARE(first["categories"].toArray().first().toString(), QString("Biorhythm"));
    const omq::DayEvent &e = expected.front();
    // In "%1%" the first part is the placeholder and the second percent sign is text. For Ann's
    // first day this gives "Physical -82%, Emotional -100%, Intellectual +97%", with a plus sign
    // only on values above zero.
    QCOMPARE(first["description"].toString(), QString("Physical %1%, Emotional %2%, Intellectual %3%")
                                                   .arg(e.percent[0] > 0 ? "+" + QString::number(e.percent[0]) : QString::number(e.percent[0]))
                                                   .arg(e.percent[1] > 0 ? "+" + QString::number(e.percent[1]) : QString::number(e.percent[1]))
                                                   .arg(e.percent[2] > 0 ? "+" + QString::number(e.percent[2]) : QString::number(e.percent[2])));
    QCOMPARE(first["alarms"].toArray().size(), alarm.isEmpty() ? 0 : 1);

    // The dialog offers the last choice again.
    TCalendarExport again;
    // The new dialog is never shown; its controls already hold the earlier choice when it has been
    // constructed.
    QCOMPARE(again.MonthsSpin->value(), months);
    QCOMPARE(again.AlarmBox->isChecked(), !alarm.isEmpty());
}

void TestUpcoming::failedWriteKeepsTheFile()
{
    if (::geteuid() != 0)
        QSKIP("needs root to mount a read-only folder");
    MountedFolder ro{env_->folder.filePath("ro")};
    // Written while the folder still accepts files, since it must hold something to lose before
    // the mount turns read-only.
    writeBytes(ro.path + "/ann.csv", "earlier");
    if (!ro.makeReadOnly())
        QSKIP("this machine refuses mounts");
    TUpcoming *w = openUpcoming(annsChart());
    QVERIFY(w);
    // Said once, in Save's words; the earlier file stays.
    QString error;
    ModalScript script;
    // The question about replacing still comes first; the write fails only after the user has
    // agreed to it.
    script.on("CsvFileDialog", saveAs(ro.path + "/ann.csv")).on("", replaceIt).on("ErrorBox", readMessage(&error));
    w->CsvButton->click();
    QVERIFY2(script.finished(), qPrintable(script.seen().join(", ")));
    QCOMPARE(error, QString("File access denied."));
    QCOMPARE(fileBytes(ro.path + "/ann.csv"), QByteArray("earlier"));
}

void TestUpcoming::printsEveryRow()
{
    if (!hasTool("pdftotext") || !hasTool("pdfinfo"))
        QSKIP("poppler-utils is missing");
    TUpcoming *w = openUpcoming(annsChart());
    QVERIFY(w);
    // Twelve months give more rows than fit on one page, which the page count below insists on, as
    // otherwise no page break would be tested.
    w->SetMonths(12);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("list.pdf");
    // Writing an A4 PDF directly keeps the result apart from whatever printers the machine has,
    // and PrintTo is given this printer without a dialog.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    w->PrintTo(printer);
    QCOMPARE(printer.printerState(), QPrinter::Idle);
    QString info;
    QVERIFY(runTool("pdfinfo", {pdf}, &info));
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)\\n").match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    const int count = pages.captured(1).toInt();
    const int rows = w->Filter().rowCount();
    QVERIFY2(count > 1, qPrintable(QString("%1 rows on %2 page(s)").arg(rows).arg(count)));
    // Carried on from page to page: it is the row expected next, and at the end the number of rows
    // found.
    int listed = 0;
    QString previous;
    for (int page = 1; page <= count; ++page) {
        QString text;
        // The layout option keeps the cells of one row on one line of text. Reading one page at a
        // time lets the heading and page number be checked for each.
        QVERIFY(runTool("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"}, &text));
        // Each page: the heading with the person, its number, the captions.
        QVERIFY2(text.contains(w->Heading()), qPrintable(text.left(300)));
        QVERIFY(w->Heading().startsWith("Upcoming days of Ann: "));
        QVERIFY(text.contains(QString("Page %1 of %2").arg(page).arg(count)));
        QVERIFY(text.contains(QRegularExpression("Date\\s+Day\\s+Event\\s+Cycles\\s+Physical\\s+Emotional\\s+Intellectual")));
        // Then the rows, in order, none twice and none left out.
        const QStringList lines = text.split('\n');
        for (const QString &line : lines) {
            const QString cells = line.simplified();
            // Only a line starting with the next row's date is taken as a row, so headings and
            // captions are passed over. The comparison with listed comes first because after the
            // last row there is no date left to ask for.
            if (listed < rows && cells.startsWith(w->Filter().index(listed, 0).data().toString() + " ")) {
                QStringList want;
                for (int c = 0; c < TUpcomingModel::ColumnCount; ++c)
                    want << w->Filter().index(listed, c).data().toString();
                // Runs of spaces are reduced to one on both sides. The width of the columns then
                // does not matter, and an empty Cycles cell disappears from both texts alike.
                QCOMPARE(cells, want.join(' ').simplified());
                ++listed;
            }
        }
    }
    // A row missing from the print would stop the counter at that row, so a smaller number here
    // points to the first one not found.
    QCOMPARE(listed, rows);
}

void TestUpcoming::printWithoutPrinter()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    TUpcoming *w = openUpcoming(annsChart());
    QVERIFY(w);
    // As Print says it, before any dialog.
    QString error;
    ModalScript script;
    script.on("ErrorBox", readMessage(&error));
    w->PrintButton->click();
    QVERIFY(script.finished());
    QCOMPARE(error, QString("There is no default printer currently selected."));
    // No print job was left begun on the program's own printer.
    QCOMPARE(Application->Printer().printerState(), QPrinter::Idle);
}

void TestUpcoming::chartBefore1601()
{
    // A chart file may hold any four-digit year; the list has none to show.
    TMDIChild *chart = openDrawnChart("Old", 100, omq::encodeDate(1500, 3, 1));
    TUpcoming *w = openUpcoming(chart);
    QVERIFY(w);
    // The window still opens; it has no rows and says why where the range would stand.
    QCOMPARE(w->Filter().rowCount(), 0);
    QCOMPARE(w->RangeLabel->text(), QString("The days must lie within the years 1601 to 9999"));
}

void TestUpcoming::followsTheCyclesShown()
{
    TMDIChild *chart = annsChart();
    TUpcoming *w = openUpcoming(chart);
    QVERIFY(w);
    w->SetMonths(1);
    // Kept as texts, captions included, so that the return to the primary cycles can be compared
    // with the exact list from before.
    const QList<QStringList> primary = omq::tableTexts(w->Filter());
    const QString highLow = w->HighLowBox->text();

    // The user picks the intuitive cycle alone: the list has its days.
    Application->Preferences().SetCycles({omq::Cycle::Intuitive});
    QCOMPARE(chart->Cycles(), omq::CycleSet({omq::Cycle::Intuitive}));
    // The captions form the first row. A single value column takes the place of the three, so the
    // table has five columns.
    QList<QStringList> expected{{"Date", "Day", "Event", "Cycles", "Intuitive"}};
    // Splitting keeps empty parts: "5/9/24|Thu|All low||-84%" still gives five cells, with nothing
    // under Cycles.
    for (const QString &row : kIntuitiveMay)
        expected << row.split('|');
    QCOMPARE(omq::tableTexts(w->Filter()), expected);
    QStringList sortItems;
    for (int i = 0; i < w->SortBox->count(); ++i)
        sortItems << w->SortBox->itemText(i);
    // The sort box offers exactly the columns of the table, so it has to be filled anew whenever
    // the cycles change.
    QCOMPARE(sortItems, expected.first());
    // The box no longer speaks of three.
    QCOMPARE(w->HighLowBox->text(), QString("All &high or low"));
    QVERIFY(!w->HighLowBox->statusTip().contains("three"));
    // Not wider than it needs, not cut off.
    QVERIFY(w->EventsView->horizontalHeader()->sectionSize(TUpcomingModel::CyclesColumn)
            > w->EventsView->fontMetrics().horizontalAdvance("Intuitive"));

    // And back: the three as they were.
    Application->Preferences().SetCycles(omq::CycleSet::primary());
    QCOMPARE(omq::tableTexts(w->Filter()), primary);
    QCOMPARE(w->HighLowBox->text(), highLow);
}

void TestUpcoming::listsTheCyclesShown_data()
{
    // The set travels as its bits, a plain number for the data table, and the test turns it back
    // into a set.
    QTest::addColumn<uint>("cycles");
    QTest::addColumn<int>("days"); // the chart's day count
    using C = omq::Cycle;
    // These cycles are not neighbours: columns 4, 5 and 6 show the cycles with index 0, 3 and 7. A
    // value looked up by its column instead of its cycle would show here.
    QTest::newRow("physical, intuitive and passion")
        << omq::CycleSet{C::Physical, C::Intuitive, C::Passion}.bits() << kAnnDays;
    // The emotional column moves from 5 to 4 when the physical one goes, so the sort has to follow
    // the cycle and not the column number.
    QTest::newRow("emotional and wisdom") << omq::CycleSet{C::Emotional, C::Wisdom}.bits() << kAnnDays;
    QTest::newRow("every cycle") << omq::CycleSet::all().bits() << kAnnDays;
    // The birth day: all ten critical, one row that needs no names.
    QTest::newRow("every cycle from the birth day") << omq::CycleSet::all().bits() << 0;
    // Day 10626 = 23 * 28 * 33 / 2: the three primary cycles, spiritual and
    // the three combined critical on one day.
    QTest::newRow("seven critical on one day") << omq::CycleSet::all().bits() << 10626 - 10;
    QTest::newRow("the secondary four")
        << omq::CycleSet{C::Intuitive, C::Aesthetic, C::Awareness, C::Spiritual}.bits() << kAnnDays;
    // No cycles leave the four fixed columns and no events.
    QTest::newRow("none") << 0u << kAnnDays;
}

void TestUpcoming::listsTheCyclesShown()
{
    QFETCH(uint, cycles);
    QFETCH(int, days);
    const omq::CycleSet set = omq::CycleSet::fromBits(cycles);
    TMDIChild *chart = annsChart(k1May2024, days);
    TUpcoming *w = openUpcoming(chart);
    QVERIFY(w);
    w->SetMonths(6);
    // Sorted by the emotional values, descending, before the change.
    w->SortBox->setCurrentIndex(TUpcomingModel::EmotionalColumn);
    w->DescendingBox->setChecked(true);
    Application->Preferences().SetCycles(set);

    const QAbstractItemModel &m = w->Filter();
    QCOMPARE(m.columnCount(), 4 + set.size());
    QStringList captions;
    for (int c = 0; c < m.columnCount(); ++c)
        captions << m.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(captions, QStringList({"Date", "Day", "Event", "Cycles"}) + namesOf(set));
    QCOMPARE(w->SortBox->count(), m.columnCount());

    // The sort stays on the emotional column where it is still shown, else
    // the list goes by date.
    const std::vector<omq::Cycle> list = set.list();
    // Works out where the emotional column lands: at 4 for emotional and wisdom, at 5 for every
    // cycle. Where it is missing, 0 stands for the date column.
    const auto emotional = std::find(list.begin(), list.end(), omq::Cycle::Emotional);
    const int sorted = emotional != list.end() ? 4 + int(emotional - list.begin()) : 0;
    QCOMPARE(w->SortBox->currentIndex(), sorted);
    QCOMPARE(w->EventsView->horizontalHeader()->sortIndicatorSection(), sorted);

    // The core's events of those cycles, each row's values those of its
    // column's cycle, each critical day naming its cycles.
    const std::vector<omq::DayEvent> ofSet = omq::dayEvents(k1May2024 - days, k1May2024, w->LastDay(), set);
    QCOMPARE(w->Model().events().size(), ofSet.size());
    // Six months with at least one cycle always hold some event in these rows, so the list may be
    // empty only for the empty set.
    QCOMPARE(set.empty(), ofSet.empty());
    for (int r = 0; r < m.rowCount(); ++r) {
        // Rows of the filter are sorted while the model keeps the core's order, so a row has to be
        // mapped back before its event can be looked up.
        const omq::DayEvent &e = w->Model().events()[std::size_t(w->Filter().mapToSource(m.index(r, 0)).row())];
        for (std::size_t c = 0; c < list.size(); ++c)
            QCOMPARE(m.index(r, 4 + int(c)).data().toString(), signedPercent(e.percent[int(list[c])]));
        // Relies on the three critical kinds coming first in the enumeration. When every cycle of
        // the set is critical on one day, the names are left out: the birth day with all ten has
        // an empty cell. Seven of ten on day 10626 are written out.
        if (e.kind <= omq::EventKind::TripleCritical)
            QCOMPARE(m.index(r, TUpcomingModel::CyclesColumn).data().toString(),
                     e.kind == omq::EventKind::TripleCritical && e.cycles == set.bits()
                         ? QString()
                         : namesOf(omq::CycleSet::fromBits(e.cycles)).join(", "));
        // Room for every name a row gives, however many share a day.
        QVERIFY(w->EventsView->fontMetrics().horizontalAdvance(m.index(r, TUpcomingModel::CyclesColumn).data().toString())
                < w->EventsView->horizontalHeader()->sectionSize(TUpcomingModel::CyclesColumn));
        // Checked only while the sort is still on the emotional column; sorted is 0 when the list
        // has gone back to dates. The numbers are compared, as texts such as "+9%" and "+87%"
        // would order differently.
        if (r > 0 && sorted) {
            const int a = m.index(r - 1, sorted).data(TUpcomingModel::SortRole).toInt();
            QVERIFY(a >= m.index(r, sorted).data(TUpcomingModel::SortRole).toInt());
        }
    }
    // The model is compared in its own order, free of the sort, by date, kind and the bits of the
    // cycles. Two events on one day are thereby told apart.
    QStringList shown, wanted;
    for (const omq::DayEvent &e : w->Model().events())
        shown << QString("%1 %2 %3").arg(isoDay(e.date)).arg(int(e.kind)).arg(e.cycles);
    for (const omq::DayEvent &e : ofSet)
        wanted << QString("%1 %2 %3").arg(isoDay(e.date)).arg(int(e.kind)).arg(e.cycles);
    QCOMPARE(shown, wanted);
}

void TestUpcoming::calendarOfTheCyclesShown_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("from the window") << false;
    QTest::newRow("from the chart menu") << true;
}

void TestUpcoming::calendarOfTheCyclesShown()
{
    QFETCH(bool, fromMenu);
    TMDIChild *chart = annsChart();
    // Set before the window or the dialog opens, so both ways of exporting start with the
    // intuitive cycle alone and must give the same file.
    Application->Preferences().SetCycles({omq::Cycle::Intuitive});
    ModalScript script;
    script.on("CalendarExport", calendarChoice(1, "")).on("CalendarFileDialog", saveAs(env_->folder.filePath("ann")));
    if (fromMenu) {
        chart->ChartMenu();
        chart->findChild<QAction *>("ExportCalendarItem")->trigger();
    } else {
        TUpcoming *w = openUpcoming(chart);
        QVERIFY(w);
        w->SetMonths(1);
        w->CalendarButton->click();
    }
    QVERIFY(script.finished());
    QString error;
    const QJsonObject calendar = icsAsPython(env_->folder.filePath("ann.ics"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList expected;
    for (const QString &row : kIntuitiveMay) {
        const QStringList cells = row.split('|');
        // A two-digit year is read as 19yy, so "5/3/24" first becomes 1924 and needs the hundred
        // years added.
        const QDate date = QDate::fromString(cells[0], "M/d/yy").addYears(100);
        // Rows without a cycle, such as "All low", get no comma: "2024-05-09 Ann: All low" beside
        // "2024-05-03 Ann: Critical day, Intuitive".
        expected << date.toString(Qt::ISODate) + " Ann: " + cells[2] + (cells[3].isEmpty() ? "" : ", " + cells[3]);
    }
    QCOMPARE(summariesOf(calendar), expected);
    // The values of the cycle shown, and the event's own name.
    const QJsonArray events = calendar["events"].toArray();
    QCOMPARE(events.first().toObject()["description"].toString(), QString("Intuitive 0%"));
    QCOMPARE(events[1].toObject()["description"].toString(), QString("Intuitive -84%"));
    QCOMPARE(events[1].toObject()["categories"].toArray().last().toString(), QString("All low"));
    QVERIFY(events[1].toObject()["uid"].toString().startsWith("20240509-alllow-t-"));
}

QTEST_MAIN(TestUpcoming)
#include "tst_upcoming.moc"

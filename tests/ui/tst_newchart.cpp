/*
 * Tests a dialog that takes a name and two dates and makes a chart from them, from its layout and
 * defaults to its date check and the ways of closing it. A test that opens the dialog first queues
 * steps in a ModalScript, each bound to a window's object name, because the call that opens the
 * dialog comes back only once the dialog is done. The steps then act on the open window, and the
 * checks after that call read what the steps stored or which chart now exists. Form1 and MainForm
 * are shared by the tests, so init() sets up a new ProgramInFreshFolder for each test and data
 * row.
 */
#include "Application.h"
#include "Childwin.h"
#include "Main.h"
#include "TestKit.h"
#include "datevalue.h"
#include "errors.h"
#include "unit2.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {

// Fills the dialog as code does (the date rule does not run).
ModalScript::Action fill(const QString &name, double birth, double start)
{
    // Captures by value, since the returned action runs after fill() has ended and its arguments
    // are gone. The widget argument goes unused because the fields are reached through Form1.
    return [=](QWidget *) {
        Form1->Edit1->setText(name);
        Form1->Date1->SetDate(birth);
        Form1->Date2->SetDate(start);
    };
}

// A real mouse click, so OK goes through the button's own signal and not through a direct call of
// its handler.
void clickOk(QWidget *) { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot with the suffix _data
// supplies the rows for the test of the same name, so a new test needs its declaration here, and
// its row slot must keep that suffix.
class TestNewChart : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(). The expected texts below, such as "1/1/00" in captions
    // and "M/d/yyyy" in the pickers, hold for US English, whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init()
    {
        // Run where the dialog's remembered data cannot get in the way.
        env_ = std::make_unique<ProgramInFreshFolder>();
    }
    // Destroys the old environment before init() builds the next one. With the assignment in
    // init() alone, the new object would be constructed while the old one was still alive.
    void cleanup() { env_.reset(); }

    void dialogForm();
    void defaultsAtCreation();
    void okMakesChart_data();
    void okMakesChart();
    void dateRule_data();
    void dateRule();
    void equalDatesPass();
    void dateRuleFromTheCalendar();
    void enterOnATypedDateStopsAtTheRule_data();
    void enterOnATypedDateStopsAtTheRule();
    void codeSetBirthAfterStartIsNotCaught();
    void pickerRange_data();
    void pickerRange();
    void closingWithoutOk_data();
    void closingWithoutOk();
    void escapeDoesNothing();
    void enterInNameBoxIsOk();
    void twoCharts();
    void dialogKeepsItsPlace();

private:
    // Lives from init() to cleanup(), so nothing a test changes in the dialog or the main window
    // should be relied on by the next test.
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestNewChart::dialogForm()
{
    QCOMPARE(Form1->objectName(), QString("Form1"));
    QCOMPARE(Form1->windowTitle(), QString("Enter your data"));
    QVERIFY(Form1->windowFlags() & Qt::Tool);
    QVERIFY(Form1->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes give the dialog a fixed size, which the absolute positions
    // checked below rely on.
    QCOMPARE(Form1->minimumSize(), QSize(309, 173));
    QCOMPARE(Form1->maximumSize(), QSize(309, 173));
    QCOMPARE(Form1->Edit1->geometry(), QRect(8, 24, 233, 21));
    QCOMPARE(Form1->Date1->geometry(), QRect(8, 80, 186, 21));
    QCOMPARE(Form1->Date2->geometry(), QRect(8, 128, 186, 21));
    QCOMPARE(Form1->Button1->geometry(), QRect(256, 16, 49, 73));
    QCOMPARE(Form1->Button2->geometry(), QRect(256, 96, 49, 73));
    QCOMPARE(Form1->Label1->text(), QString("Enter your name:"));
    QCOMPARE(Form1->Label2->text(), QString("The date of your birthday:"));
    QCOMPARE(Form1->Label3->text(), QString("Calculate from the date:"));
    for (QLabel *l : {Form1->Label1, Form1->Label2, Form1->Label3})
        QVERIFY(l->font().bold());
    QCOMPARE(Form1->Button1->text(), QString("&OK"));
    QCOMPARE(Form1->Button2->text(), QString("&Cancel"));
    QVERIFY(Form1->Button1->isDefault());
    // 32767 is the limit a QLineEdit has by default, so this fails if someone gives the name box a
    // shorter one.
    QVERIFY(Form1->Edit1->maxLength() >= 32767);
    for (TDatePicker *d : {Form1->Date1, Form1->Date2}) {
        QVERIFY(d->calendarPopup());
        QCOMPARE(d->toolTip(), QString("Click on the Drop-Down list to get the Calendar !"));
        QCOMPARE(d->statusTip(), QString("Click on the Drop-Down list to get the Calendar !"));
        QCOMPARE(d->minimumDate(), QDate(1601, 1, 1));
        QCOMPARE(d->maximumDate(), QDate(9999, 12, 31));
        QCOMPARE(d->displayFormat(), QString("M/d/yyyy"));
    }
    // The name box comes first.
    QWidget *focused = nullptr;
    ModalScript script;
    // The focus has to be read while the dialog is open. Closing it here lets the opening call
    // below return.
    script.on("Form1", [&](QWidget *w) {
        focused = QApplication::focusWidget();
        w->close();
    });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY(script.finished());
    QCOMPARE(focused, Form1->Edit1);
}

void TestNewChart::defaultsAtCreation()
{
    // Read before anything opens the dialog, so these are the values it is created with.
    QCOMPARE(Form1->Edit1->text(), QString("Dude"));
    QCOMPARE(Form1->Date1->Date(), 25219.0);
    QCOMPARE(Form1->Date2->Date(), omq::today());
    // Picker formats follow the locale's order, year always in four digits.
    QCOMPARE(TDatePicker::displayFormatFor("dd.MM.yy"), QString("dd.MM.yyyy"));
    // A format that already has a four-digit year stays as it is, while one with a month name is
    // not kept and comes back as M/d/yyyy.
    QCOMPARE(TDatePicker::displayFormatFor("yyyy-MM-dd"), QString("yyyy-MM-dd"));
    QCOMPARE(TDatePicker::displayFormatFor("d MMM yyyy"), QString("M/d/yyyy"));
}

void TestNewChart::okMakesChart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("birth");
    QTest::addColumn<double>("start");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("days");
    // The caption is the name, one blank and the start date in short form. The days are start
    // minus birth: 36526 - 25219 = 11307.
    QTest::newRow("Ann") << "Ann" << 25219.0 << 36526.0 << "Ann 1/1/00" << 11307;
    QTest::newRow("same day") << "Ann" << 36526.0 << 36526.0 << "Ann 1/1/00" << 0;
    // An empty name is accepted, and the caption then begins with the separating blank.
    QTest::newRow("empty name") << "" << 25219.0 << 36526.0 << " 1/1/00" << 11307;
    // The name is not trimmed: its two trailing blanks and the separator make three before the
    // date.
    QTest::newRow("blanks kept") << "  Jo  " << 36526.0 << 36527.0 << "  Jo   1/2/00" << 1;
    // Both ends of the pickers' range at once. The caption shows two digits of the year, so 9999
    // appears as 99.
    QTest::newRow("widest range") << "x" << omq::encodeDate(1601, 1, 1) << omq::encodeDate(9999, 12, 31)
                                  << "x 12/31/99" << int(omq::encodeDate(9999, 12, 31) - omq::encodeDate(1601, 1, 1));
}

void TestNewChart::okMakesChart()
{
    QFETCH(QString, name);
    QFETCH(double, birth);
    QFETCH(double, start);
    QFETCH(QString, caption);
    QFETCH(int, days);
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        fill(name, birth, start)(w);
        clickOk(w);
    });
    // Goes through the menu action, where other tests call SpeedButton1Click or press F2, so that
    // this way of opening the dialog is covered too.
    MainForm->findChild<QAction *>("FileNewItem")->trigger();
    QVERIFY(script.finished());
    TMDIChild *chart = MainForm->ActiveMDIChild();
    QVERIFY(chart);
    QCOMPARE(MainForm->MDIChildCount(), 1);
    QCOMPARE(chart->windowTitle(), caption);
    QCOMPARE(chart->PersonName, name);
    QCOMPARE(chart->BirthDate, birth);
    QCOMPARE(chart->StartDate, start);
    // The title checked next may be set later than the record, when the chart is drawn, which is
    // why it is waited for and the fields are not.
    QCOMPARE(chart->DaysAlive, days);
    // Drawn from the record: the title names the person.
    QVERIFY(waitFor([&] { return chart->Label1->text().startsWith("Biorhythm of " + name + " from "); }));
}

void TestNewChart::dateRule_data()
{
    QTest::addColumn<bool>("inBirthPicker");
    // Both rows start with the two pickers on June 15. Here Down takes the start date to June 14,
    // and in the other row Up takes the birth date to June 16, so birth is one day too late in
    // either case.
    QTest::newRow("start date moved before the birth date") << false;
    QTest::newRow("birth date moved after the start date") << true;
}

void TestNewChart::dateRule()
{
    QFETCH(bool, inBirthPicker);
    const double day = omq::encodeDate(2000, 6, 15);
    QString message, title;
    // Starts with a value other than the expected NoIcon, so the check fails if the message step
    // never stores one.
    QMessageBox::Icon icon = QMessageBox::Critical;
    int buttons = 0;
    double birthAfter = 0, startAfter = 0;
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        fill("Ann", day, day)(w);
        // The user steps one picker by a field with the keyboard.
        TDatePicker *picker = inBirthPicker ? Form1->Date1 : Form1->Date2;
        picker->setFocus();
        // The arrow keys step the current section. The day has to be chosen explicitly, as the
        // format M/d/yyyy begins with the month.
        picker->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(picker, inBirthPicker ? Qt::Key_Up : Qt::Key_Down);
    });
    script.on("DateRuleBox", [&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        title = box->windowTitle();
        icon = box->icon();
        buttons = int(box->buttons().size());
        readMessage(&message)(w);
    });
    // A second step for the same dialog, meant for the time after the message. It notes the dates
    // before OK, to show that the rule itself has replaced them.
    script.on("Form1", [&](QWidget *w) {
        birthAfter = Form1->Date1->Date();
        startAfter = Form1->Date2->Date();
        clickOk(w);
    });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QCOMPARE(message, QString("The date of your birthday cannot be higher than the starting date!Please enter a new date!"));
    QCOMPARE(title, QString("Omnira Biorhythm Quendar"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
    // Whichever picker broke the rule, both dates are replaced: birth becomes two days before
    // today and start becomes today. OK then gives a chart of 2 days.
    QCOMPARE(birthAfter, omq::today() - 2);
    QCOMPARE(startAfter, omq::today());
    QCOMPARE(MainForm->ActiveMDIChild()->DaysAlive, 2);
}

void TestNewChart::enterOnATypedDateStopsAtTheRule_data()
{
    QTest::addColumn<bool>("inBirthPicker");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    // The typed dates lie one day on the wrong side of June 15, 2000: June 14 as a start date,
    // June 16 as a birth date. Return and keypad Enter are different key codes, so both are tried.
    QTest::newRow("start date, Return") << false << "6/14/2000" << int(Qt::Key_Return);
    QTest::newRow("start date, keypad Enter") << false << "6/14/2000" << int(Qt::Key_Enter);
    QTest::newRow("birth date, Return") << true << "6/16/2000" << int(Qt::Key_Return);
}

void TestNewChart::enterOnATypedDateStopsAtTheRule()
{
    // Enter commits the typed date, which brings up the rule's message: the
    // dialog then stays open with the reset dates, as after a click on OK.
    QFETCH(bool, inBirthPicker);
    QFETCH(QString, typed);
    QFETCH(int, key);
    const double day = omq::encodeDate(2000, 6, 15);
    QString message;
    bool open = false;
    // Begins at -1 because 0 is the expected count and must come from the step itself.
    int charts = -1;
    double birthAfter = 0, startAfter = 0;
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        fill("Ann", day, day)(w);
        TDatePicker *picker = inBirthPicker ? Form1->Date1 : Form1->Date2;
        picker->setFocus();
        // Selects the whole text so that the typed date replaces it and is not inserted into one
        // section.
        picker->selectAll();
        QTest::keyClicks(picker, typed);
        QTest::keyClick(picker, Qt::Key(key));
    });
    script.on("DateRuleBox", readMessage(&message));
    // Runs only if the dialog outlives the message; otherwise the step stays unused and finished()
    // is false. The charts are counted before the click on OK, since that click makes one.
    script.on("Form1", [&](QWidget *w) {
        open = w->isVisible();
        charts = MainForm->MDIChildCount();
        birthAfter = Form1->Date1->Date();
        startAfter = Form1->Date2->Date();
        clickOk(w);
    });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY2(script.finished(), qPrintable("the dialog closed behind the message; seen: " + script.seen().join(",")));
    QCOMPARE(message, QString("The date of your birthday cannot be higher than the starting date!Please enter a new date!"));
    QVERIFY(open);
    QCOMPARE(charts, 0);
    QCOMPARE(birthAfter, omq::today() - 2);
    QCOMPARE(startAfter, omq::today());
    QCOMPARE(MainForm->ActiveMDIChild()->DaysAlive, 2);
}

void TestNewChart::equalDatesPass()
{
    // The user brings the birth date up to the start date: no message.
    const double start = omq::encodeDate(2000, 6, 15);
    QStringList seen;
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        // Starts one day below the limit, so a single Up moves birth from June 14 to June 15,
        // equal to the start date. The rule must object only to a later birth date.
        fill("Ann", start - 1, start)(w);
        Form1->Date1->setFocus();
        Form1->Date1->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(Form1->Date1, Qt::Key_Up);
        // Lets pending events run first, so that a message shown with a delay would be noticed by
        // the check below.
        QCoreApplication::processEvents();
        // Any modal window on top other than the dialog counts as a failure. Its name is kept so
        // that the test's output can show which one it was.
        if (QApplication::activeModalWidget() != w)
            seen << QApplication::activeModalWidget()->objectName();
        clickOk(w);
    });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY(script.finished());
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(",")));
    QCOMPARE(MainForm->ActiveMDIChild()->BirthDate, start);
    QCOMPARE(MainForm->ActiveMDIChild()->DaysAlive, 0);
}

void TestNewChart::dateRuleFromTheCalendar()
{
    // A day picked in the drop-down calendar counts as the user's change.
    const double day = omq::encodeDate(2000, 6, 15);
    bool ruled = false;
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        fill("Ann", day, day)(w);
        // Open the calendar with a click on the arrow, go back a day, pick it.
        TDatePicker *picker = Form1->Date2;
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 8, picker->height() / 2));
        // The popup may not be there as soon as the click returns, so its appearance is waited
        // for.
        QVERIFY(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QWidget *popup = QApplication::activePopupWidget();
        QCalendarWidget *calendar = popup->findChild<QCalendarWidget *>();
        QVERIFY(calendar);
        // The keys must reach the child that handles them, which is the calendar's focus widget if
        // it has one.
        QWidget *cells = calendar->focusWidget() ? calendar->focusWidget() : calendar;
        // Left moves from June 15 to June 14 and Return picks that day, which puts the start date
        // before the birth date.
        QTest::keyClick(cells, Qt::Key_Left);
        QTest::keyClick(cells, Qt::Key_Return);
    });
    script.on("DateRuleBox", [&](QWidget *w) {
        ruled = true;
        readMessage(nullptr)(w);
    });
    // Closes without OK, as only the appearance of the message matters here and no chart is
    // needed.
    script.on("Form1", [](QWidget *w) { w->close(); });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY2(script.finished(), qPrintable(script.seen().join(",")));
    QVERIFY(ruled);
}

void TestNewChart::codeSetBirthAfterStartIsNotCaught()
{
    bool ruled = false;
    ModalScript script;
    script.on("Form1", [](QWidget *w) {
        fill("Late", omq::encodeDate(2001, 1, 10), omq::encodeDate(2001, 1, 1))(w);
        clickOk(w);
    });
    connect(qApp, &QApplication::focusChanged, this, [&] {
        if (auto *w = QApplication::activeModalWidget(); w && w->objectName() == "DateRuleBox")
            ruled = true;
    });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY(script.finished());
    QVERIFY(!ruled);
    // The chart is made all the same, with a negative count: January 1 minus January 10 is -9.
    QCOMPARE(MainForm->ActiveMDIChild()->DaysAlive, -9);
}

void TestNewChart::pickerRange_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("taken");
    QTest::newRow("first day") << omq::encodeDate(1601, 1, 1) << true;
    QTest::newRow("day before") << omq::encodeDate(1600, 12, 31) << false;
    QTest::newRow("last day") << omq::encodeDate(9999, 12, 31) << true;
    // One day past the upper end. Together with the day before 1601 this pins both limits as
    // inclusive.
    QTest::newRow("day after") << omq::encodeDate(9999, 12, 31) + 1 << false;
    // Zero is an ordinary day within the range and must not be treated as a missing date.
    QTest::newRow("date value 0") << 0.0 << true;
    QTest::newRow("far below") << -1e9 << false;
}

void TestNewChart::pickerRange()
{
    QFETCH(double, value);
    QFETCH(bool, taken);
    const double before = Form1->Date1->Date();
    // Set up before SetDate() so that a signal sent during the call would be counted.
    QSignalSpy changes(Form1->Date1, &TDatePicker::OnChange);
    Form1->Date1->SetDate(value);
    // A value outside the range is ignored: the picker keeps its old date and is not moved to the
    // nearest limit.
    QCOMPARE(Form1->Date1->Date(), taken ? value : before);
    // SetDate() sends no OnChange, even for an accepted value. This is why fill() can set any pair
    // of dates without bringing up the message.
    QCOMPARE(changes.count(), 0);
}

void TestNewChart::closingWithoutOk_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("close box") << "close";
    QTest::newRow("Alt+F4") << "window";
}

void TestNewChart::closingWithoutOk()
{
    QFETCH(QString, how);
    int result = -1;
    connect(Form1, &QDialog::finished, this, [&](int r) { result = r; });
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        if (how == "cancel")
            QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        else if (how == "close")
            w->close();
        else
            w->windowHandle()->close(); // what the window manager sends
    });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY(script.finished());
    // All three ways must end with the same result, 2. It differs from QDialog's own Rejected,
    // which is 0, so a plain reject() would not pass.
    QCOMPARE(result, 2);
    QCOMPARE(MainForm->MDIChildCount(), 0);
    QVERIFY(!Form1->isVisible());
}

void TestNewChart::escapeDoesNothing()
{
    bool stillOpen = false;
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        typeKey(w, Qt::Key_Escape);
        // Gives a close that was only queued the chance to happen before the visibility is read.
        QCoreApplication::processEvents();
        stillOpen = w->isVisible();
        // Escape is expected to leave the dialog open, unlike in a plain QDialog, so Cancel has to
        // end it or the opening call would not return.
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY(script.finished());
    QVERIFY(stillOpen);
    QCOMPARE(MainForm->MDIChildCount(), 0);
}

void TestNewChart::enterInNameBoxIsOk()
{
    ModalScript script;
    script.on("Form1", [](QWidget *w) {
        fill("Enter", 25219, 36526)(w);
        Form1->Edit1->setFocus();
        // The key is pressed with the name box focused, and the default button, OK, is expected to
        // answer it.
        typeKey(w, Qt::Key_Return);
    });
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY(script.finished());
    QCOMPARE(MainForm->MDIChildCount(), 1);
    QCOMPARE(MainForm->ActiveMDIChild()->PersonName, QString("Enter"));
}

void TestNewChart::twoCharts()
{
    ModalScript script;
    script.on("Form1", [](QWidget *w) {
        fill("First", 25219, 36526)(w);
        clickOk(w);
    });
    // Belongs to the second F2. The two steps share a window name and are told apart only by their
    // order.
    script.on("Form1", [](QWidget *w) {
        fill("Second", 30000, 40000)(w);
        clickOk(w);
    });
    QTest::keyClick(MainForm, Qt::Key_F2);
    MainForm->activateWindow();
    // After the first dialog closes, the main window must be active again before F2 is sent, as a
    // shortcut works only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(MainForm));
    QTest::keyClick(MainForm, Qt::Key_F2);
    QVERIFY(script.finished());
    const QList<TMDIChild *> charts = MainForm->MDIChildren();
    QCOMPARE(charts.size(), 2);
    // The list begins with the active chart, so the one made last comes first. The different day
    // counts, 40000 - 30000 = 10000 and 11307, show that each chart keeps its own data.
    QCOMPARE(charts[0], MainForm->ActiveMDIChild());
    QCOMPARE(charts[0]->PersonName, QString("Second"));
    QCOMPARE(charts[0]->DaysAlive, 10000);
    QCOMPARE(charts[1]->PersonName, QString("First"));
    QCOMPARE(charts[1]->DaysAlive, 11307);
}

void TestNewChart::dialogKeepsItsPlace()
{
    QPoint first, second;
    ModalScript script;
    script.on("Form1", [&](QWidget *w) {
        first = w->pos();
        w->move(first + QPoint(37, 23));
        // Reads the position back after the move, since the window system may not place the window
        // exactly where it was asked to.
        first = w->pos();
        w->close();
    });
    script.on("Form1", [&](QWidget *w) {
        second = w->pos();
        w->close();
    });
    // Opens the dialog twice within one test, because init() would set up a new environment
    // between two tests. The first opening uses the step that moves it, the second the step that
    // only looks.
    MainForm->SpeedButton1Click(nullptr);
    MainForm->SpeedButton1Click(nullptr);
    QVERIFY(script.finished());
    QCOMPARE(second, first);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestNewChart)
#include "tst_newchart.moc"

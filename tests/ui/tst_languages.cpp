// The program in each shipped language, started as a user's session starts
// it: under LANG (or LANGUAGE, LC_ALL) in a process of its own, since a
// process reads the system's language once. The child ("--probe") reports
// what it shows; this test holds it against the translation sources.
#include "Application.h"
#include "ChartPainter.h"
#include "ChartReading.h"
#include "Childwin.h"
#include "Locale.h"
#include "Main.h"
#include "Preferences.h"
#include "TestKit.h"
#include "TsFile.h"
#include "l10n_config.h"
#include "Translations.h"
#include "About.h"
#include "datevalue.h"
#include "errors.h"
#include "unit2.h"
#include "CalendarExport.h"
#include "Upcoming.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QLibraryInfo>
#include <QtTest>

#include <cstdio>

namespace {
// Serves both as the key for looking up the translation in context "Messages" and as the exact
// text expected under English. It must match the program's own string character for character,
// with no space after the first exclamation mark.
const char *const kDateRule =
    "The date of your birthday cannot be higher than the starting date!Please enter a new date!";

// Goes through global coordinates, so the widget may sit at any depth and need not be a descendant
// of the window it is measured against. The array holds x, y, width and height, the order in which
// toRect() reads them back in the parent process.
QJsonArray rectOf(const QWidget *w, const QWidget *window)
{
    const QRect r(window->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size());
    return {r.x(), r.y(), r.width(), r.height()};
}

// Undoes rectOf(). A missing value or a short array yields zeros, and so an empty rectangle, which
// the overlap check passes over.
QRect toRect(const QJsonValue &v)
{
    const QJsonArray a = v.toArray();
    return QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt());
}

// A control of a window: where it lies, and the width its text needs
// against the width it has for it.
QJsonObject control(const QWidget *w, const QWidget *window, int needed, int room)
{
    // A caller that passes 0 for both widths turns the text check off, since 0 <= 0 holds. The
    // control then counts for its place alone.
    return {{"name", w->objectName()}, {"rect", rectOf(w, window)}, {"needed", needed}, {"room", room}};
}

QJsonObject labelFacts(const QLabel *label, const QWidget *window)
{
    return control(label, window, label->sizeHint().width(), label->width());
}

QJsonObject buttonFacts(const QPushButton *button, const QWidget *window)
{
    // The option is filled by hand: initFrom() takes over state, font and rectangle but not the
    // text. The style then tells which part of the button is left for the caption inside its
    // frame.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // TextShowMnemonic leaves the "&" of an access key out of the width, so "&File" is measured as
    // "File".
    const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    return control(button, window, needed, contents.width());
}

QJsonObject checkBoxFacts(const QCheckBox *box, const QWidget *window)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    // The contents rectangle leaves out the tick square, so the caption is held against the space
    // beside it and not against the whole width of the box.
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int needed = box->fontMetrics().size(Qt::TextShowMnemonic, box->text()).width();
    return control(box, window, needed, contents.width());
}

// A box's longest item against the room its field has.
QJsonObject comboFacts(const QComboBox *combo, const QWidget *window)
{
    // All items count, not just the current one, because the user may pick the longest. An empty
    // box needs 0.
    int needed = 0;
    for (int i = 0; i < combo->count(); ++i)
        needed = std::max(needed, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // A style may place the edit field differently in an editable box, so the option must say
    // which kind this is before the field's rectangle is asked for.
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    return control(combo, window, needed, field.width());
}

// The controls must have been measured against this same window. Their rectangles count from its
// top left corner, and the parent checks them against (0, 0) and this size.
QJsonObject windowFacts(const QWidget *window, const QJsonArray &controls)
{
    return {{"name", window->objectName()}, {"size", QJsonArray{window->width(), window->height()}},
            {"controls", controls}};
}

// Separators are left out. The "&" signs stay in the texts because the parent reads the access
// keys from them.
QJsonArray menuTexts(const QList<QAction *> &actions)
{
    QJsonArray texts;
    for (const QAction *a : actions) {
        if (!a->isSeparator())
            texts.append(a->menu() ? a->menu()->title() : a->text());
    }
    return texts;
}

// What the program shows in its language; printed as JSON on stdout.
int probe(int argc, char **argv)
{
    QApplication app(argc, argv);
    QJsonObject facts;
    {
        // Declared first in the block, so it is destroyed last, after the script, the message box
        // and the calendar dialog made below. The facts are printed once the block has ended.
        ProgramInFreshFolder env;
        QMenuBar *bar = MainForm->findChild<QMenuBar *>("MainMenu1");
        QJsonObject menus{{"MainMenu1", menuTexts(bar->actions())}};
        QJsonArray barControls;
        for (const char *name : {"File1", "Window1", "Help1"}) {
            auto *menu = MainForm->findChild<QMenu *>(name);
            menus[name] = menuTexts(menu->actions());
            facts[QString(name) + "Title"] = menu->title();
            // An empty rectangle gives a room of 0, so the parent's width check fails for that
            // title even though the overlap check skips it.
            const QRect r = bar->actionGeometry(menu->menuAction());
            // A title that no longer fits goes into the bar's overflow and has no place.
            barControls.append(QJsonObject{{"name", name},
                                           {"rect", QJsonArray{r.x(), r.y(), r.width(), r.height()}},
                                           {"needed", bar->fontMetrics().size(Qt::TextShowMnemonic, menu->title()).width()},
                                           {"room", r.width()}});
        }
        facts["menus"] = menus;
        QJsonArray windows{QJsonObject{{"name", "MainMenu1"},
                                       {"size", QJsonArray{bar->width(), bar->height()}},
                                       {"controls", barControls}}};

        // Every long hint against the status bar's width.
        QStatusBar *status = MainForm->findChild<QStatusBar *>("StatusBar");
        // Hints have no place of their own, so their rectangle is all zeros and the parent checks
        // just the width. The hint itself serves as the name, which lets a failure message quote
        // it. Eight pixels of the bar are held back as a margin.
        QJsonArray hints;
        QStringList tips;
        for (const QAction *a : MainForm->findChildren<QAction *>())
            tips << a->statusTip();
        for (const QWidget *w : MainForm->findChildren<QWidget *>())
            tips << w->statusTip();
        for (const QString &tip : std::as_const(tips)) {
            if (!tip.isEmpty())
                hints.append(QJsonObject{{"name", tip}, {"rect", QJsonArray{0, 0, 0, 0}},
                                         {"needed", status->fontMetrics().horizontalAdvance(tip)},
                                         {"room", status->contentsRect().width() - 8}});
        }
        windows.append(QJsonObject{{"name", "StatusBar"}, {"size", QJsonArray{0, 0}}, {"controls", hints}});

        // The data entry dialog as shown, then the date rule from a user's change.
        const double day = omq::encodeDate(2000, 6, 15);
        // The steps are laid down before SpeedButton1Click() opens the dialog. Form1 is named
        // twice: the first step measures it and provokes the rule, and the last closes it once the
        // rule's box has been dealt with.
        ModalScript script;
        script.on("Form1", [&](QWidget *w) {
            QJsonArray controls;
            for (QLabel *label : {Form1->Label1, Form1->Label2, Form1->Label3})
                controls.append(labelFacts(label, w));
            // The fields report just their place; what they hold is not measured.
            for (QWidget *field : std::initializer_list<QWidget *>{Form1->Edit1, Form1->Date1, Form1->Date2})
                controls.append(control(field, w, 0, 0));
            for (QPushButton *button : {Form1->Button1, Form1->Button2})
                controls.append(buttonFacts(button, w));
            windows.append(windowFacts(w, controls));
            facts["Form1Title"] = w->windowTitle();
            Form1->Date1->SetDate(day);
            Form1->Date2->SetDate(day);
            // Focus and the day section are set before the key is sent, so that Down steps the day
            // wherever the language's date format puts it.
            Form1->Date2->setFocus();
            Form1->Date2->setCurrentSection(QDateTimeEdit::DaySection);
            QTest::keyClick(Form1->Date2, Qt::Key_Down);
        });
        script.on("DateRuleBox", [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            // The text is taken before the box is handed to readMessage(), which gets no string to
            // fill here.
            facts["dateRule"] = box->text();
            facts["dateRuleButton"] = box->buttons().value(0) ? box->buttons().value(0)->text() : QString();
            readMessage(nullptr)(w);
        });
        script.on("Form1", [](QWidget *w) { w->close(); });
        MainForm->SpeedButton1Click(nullptr);
        // The parent checks this before it compares a single text, so a dialog that did not appear
        // is reported as such and not as a wrong translation.
        facts["scriptFinished"] = script.finished();

        // The error display with a core message, as a handler shows it.
        QString error, ioError;
        ModalScript errors;
        errors.on("ErrorBox", readMessage(&error)).on("ErrorBox", readMessage(&ioError));
        // One error carries a text argument and the other a system error code. The parent rebuilds
        // both messages and expects the second to show the number 112.
        Handle([] { throw omq::Error(omq::msg::InvalidDate, "x"); });
        Handle([] { throw omq::IoError(omq::io::DiskFullOs); });
        facts["error"] = error;
        facts["ioError"] = ioError;

        // Qt's own buttons.
        QMessageBox box;
        // The caption of a standard button comes from Qt's own catalogue, not from the program's,
        // so this shows whether Qt's translation was loaded too. The box need not be shown for
        // that.
        box.setStandardButtons(QMessageBox::Cancel);
        facts["qtCancel"] = box.button(QMessageBox::Cancel)->text();

        // The About box's button.
        windows.append(windowFacts(AboutBox, {buttonFacts(AboutBox->findChild<QPushButton *>("Button1"), AboutBox)}));

        // A chart at its design size.
        const double start = omq::encodeDate(2024, 5, 1);
        TMDIChild *chart = openDrawnChart("Dude", 10000, start);
        // The title shows that the chart has its captions. The short wait after it lets the event
        // loop handle pending layout and paint events before anything is measured.
        waitFor([&] { return chart->Label1->text() == omq::chartTitle("Dude", start); });
        QTest::qWait(50);
        QJsonArray chartControls;
        // The labels are measured against the paint box, because they must keep inside the drawing
        // and clear of one another there.
        for (QLabel *label : {chart->Label1, chart->Label5, chart->Label6, chart->Label7, chart->shape1,
                              chart->shape2, chart->shape3})
            chartControls.append(labelFacts(label, chart->PaintBox1));
        windows.append(windowFacts(chart->PaintBox1, chartControls));
        facts["chartTitle"] = chart->Label1->text();
        // The child hands over the date as it writes it itself. The parent runs under another
        // locale and could not rebuild that text for the expected chart title.
        facts["startDate"] = omq::shortDateText(start);
        // The parent compares the whole array, so the order counts: physical, emotional,
        // intellectual.
        facts["legend"] = QJsonArray{chart->shape1->text(), chart->shape2->text(), chart->shape3->text()};
        facts["chartHint"] = chart->PaintBox1->toolTip();
        // Compared with another chart, the average on: the compared person's
        // legend entry lies beside the legend's captions in every language.
        {
            TMDIChild *bob = openDrawnChart("Bob", 12345, start);
            // Dates are counted in days, so start less the days lived gives the birth date. For
            // the first chart, 1 May 2024 less 10000 days is 14 December 1996. The numbers match
            // those given to openDrawnChart(), and both dates are set before the charts are
            // compared.
            bob->BirthDate = start - 12345;
            chart->BirthDate = start - 10000;
            chart->CompareWith(bob);
            Application->Preferences().Set(TPreferences::ShowAverage, true);
            chart->settleLabels();
            QTest::qWait(50);
            QJsonArray legend;
            for (QLabel *label : std::initializer_list<QLabel *>{chart->Label1, chart->Label5, chart->Label6,
                                                                 chart->Label7, chart->shape1, chart->shape2,
                                                                 chart->shape3, chart->shape4,
                                                                 chart->findChild<QLabel *>("CompareLegend")})
                legend.append(labelFacts(label, chart->PaintBox1));
            windows.append(QJsonObject{{"name", "ComparedChart"},
                                       {"size", QJsonArray{chart->PaintBox1->width(), chart->PaintBox1->height()}},
                                       {"controls", legend}});
            // The preference and the comparison are undone so that the measurements below begin
            // from the plain chart. The comparison is dropped before Bob's window closes, so the
            // chart does not go on referring to a closing window.
            Application->Preferences().Set(TPreferences::ShowAverage, false);
            chart->CompareWith(nullptr);
            bob->parentWidget()->close();
            chart->settleLabels();
        }
        // Every cycle and the average: the legend's rows in every language,
        // nothing cut off, nothing over another caption.
        {
            Application->Preferences().SetCycles(omq::CycleSet::all());
            Application->Preferences().Set(TPreferences::ShowAverage, true);
            chart->settleLabels();
            QTest::qWait(50);
            QJsonArray legend;
            // Walks the panel's children instead of a fixed list, so that captions without a
            // member of their own are measured as well. Hidden labels are skipped, since their old
            // positions could seem to overlap visible ones.
            for (QObject *child : chart->Panel1->children())
                // The "-" beside the first entry has always lain under it.
                if (auto *label = qobject_cast<QLabel *>(child);
                    label && label->isVisible() && label != chart->Label2 && label != chart->Label4)
                    legend.append(labelFacts(label, chart->PaintBox1));
            windows.append(QJsonObject{{"name", "AllCycles"},
                                       {"size", QJsonArray{chart->PaintBox1->width(), chart->PaintBox1->height()}},
                                       {"controls", legend}});
            // Puts back the primary cycles without the average, because the menus and windows
            // below use the same chart.
            Application->Preferences().Set(TPreferences::ShowAverage, false);
            Application->Preferences().SetCycles(omq::CycleSet::primary());
            chart->settleLabels();
        }
        // Over a chart compared with another, with the values under the
        // pointer, the status bar's text fits too.
        const QString compared = omq::compatibilityText("Bob", 3650);
        QJsonArray statusTexts;
        for (const QString &text : {compared, omq::valuesText(start, 10000) + "   " + compared})
            statusTexts.append(QJsonObject{{"name", text}, {"rect", QJsonArray{0, 0, 0, 0}},
                                           {"needed", status->fontMetrics().horizontalAdvance(text)},
                                           {"room", status->contentsRect().width() - 8}});
        windows.append(QJsonObject{{"name", "ChartStatus"}, {"size", QJsonArray{0, 0}}, {"controls", statusTexts}});
        // This is a copy, so the menus added from here on reach the facts only when it is stored
        // back at the end of the block.
        QJsonObject withChart = facts["menus"].toObject();
        withChart["ChartMenu"] = menuTexts(chart->ChartMenu()->actions());
        for (const char *name : {"CyclesMenu", "SpanMenu"})
            withChart[name] = menuTexts(chart->findChild<QMenu *>(name)->actions());
        // The chart menu's planning items tell what they do in the status bar.
        QJsonArray planHints;
        for (const char *name : {"UpcomingItem", "ExportCalendarItem"}) {
            const QString tip = chart->findChild<QAction *>(name)->statusTip();
            planHints.append(QJsonObject{{"name", tip}, {"rect", QJsonArray{0, 0, 0, 0}},
                                         {"needed", status->fontMetrics().horizontalAdvance(tip)},
                                         {"room", status->contentsRect().width() - 8}});
        }
        windows.append(QJsonObject{{"name", "ChartMenuHints"}, {"size", QJsonArray{0, 0}}, {"controls", planHints}});

        // The chart's Upcoming Days window as it opens, and the calendar
        // export's dialog: every text fits, and no access key repeats.
        TUpcoming *upcoming = TUpcoming::ShowFor(chart);
        // Layouts give final sizes once a window has been shown, so the measuring waits for that.
        // A timeout just warns and the probe goes on; the parent quotes the child's error output
        // when the run itself fails.
        if (!QTest::qWaitForWindowExposed(upcoming))
            qWarning("the Upcoming Days window did not show");
        facts["upcomingTitle"] = upcoming->windowTitle();
        QJsonArray upcomingControls;
        for (QLabel *label : {upcoming->MonthsLabel, upcoming->RangeLabel, upcoming->SortLabel, upcoming->EventsLabel})
            upcomingControls.append(labelFacts(label, upcoming));
        for (QComboBox *combo : {upcoming->MonthsBox, upcoming->SortBox})
            upcomingControls.append(comboFacts(combo, upcoming));
        for (QCheckBox *box : {upcoming->DescendingBox, upcoming->CriticalBox, upcoming->DoubleBox, upcoming->PeaksBox,
                               upcoming->HighLowBox})
            upcomingControls.append(checkBoxFacts(box, upcoming));
        for (QPushButton *button : {upcoming->CopyButton, upcoming->PrintButton, upcoming->CsvButton,
                                    upcoming->CalendarButton, upcoming->CloseButton})
            upcomingControls.append(buttonFacts(button, upcoming));
        upcomingControls.append(control(upcoming->EventsView, upcoming, 0, 0));
        // The list's headings, each as wide as its column (the sections lie
        // side by side in the list, not in the window).
        QHeaderView *header = upcoming->EventsView->horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            const QString caption = upcoming->Filter().headerData(c, Qt::Horizontal).toString();
            upcomingControls.append(QJsonObject{{"name", "heading " + caption}, {"rect", QJsonArray{0, 0, 0, 0}},
                                                {"needed", header->fontMetrics().horizontalAdvance(caption)},
                                                {"room", header->sectionSize(c)}});
        }
        // Every text of a year's list against its column, the widest of each.
        upcoming->SetMonths(12);
        const QFontMetrics cells = upcoming->EventsView->fontMetrics();
        // An item view keeps the style's focus margin plus one pixel free on each side of a cell's
        // text. With a focus margin of 2 that makes 2 * (2 + 1) = 6 pixels, which are added to the
        // text's own width.
        const int margin = 2 * (upcoming->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, upcoming->EventsView) + 1);
        for (int c = 0; c < header->count(); ++c) {
            // Starts at 0, so a list without rows passes. Otherwise the widest cell of the column
            // decides.
            int needed = 0;
            for (int r = 0; r < upcoming->Filter().rowCount(); ++r)
                needed = std::max(needed, cells.horizontalAdvance(upcoming->Filter().index(r, c).data().toString()) + margin);
            upcomingControls.append(QJsonObject{{"name", QString("column %1").arg(c)}, {"rect", QJsonArray{0, 0, 0, 0}},
                                                {"needed", needed}, {"room", header->sectionSize(c)}});
        }
        windows.append(windowFacts(upcoming, upcomingControls));
        // Gathers the captions that can carry an access key. Labels count too, since a label's key
        // moves the focus to its buddy. The result is filed among the menus, so the parent's check
        // for repeated keys covers these windows without code of its own.
        const auto keyed = [](const QList<QWidget *> &widgets) {
            QJsonArray texts;
            for (const QWidget *w : widgets) {
                if (const auto *label = qobject_cast<const QLabel *>(w))
                    texts.append(label->text());
                else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
                    texts.append(button->text());
            }
            return texts;
        };
        withChart["UpcomingWindow"] = keyed(upcoming->findChildren<QWidget *>());

        TCalendarExport calendar(chart);
        calendar.ForChart(start);
        // Shown with show() and not run as a modal dialog, so control comes back here and the open
        // window can be measured.
        calendar.show();
        if (!QTest::qWaitForWindowExposed(&calendar))
            qWarning("the calendar dialog did not show");
        facts["calendarTitle"] = calendar.windowTitle();
        QJsonArray calendarControls{labelFacts(calendar.FromLabel, &calendar), labelFacts(calendar.MonthsLabel, &calendar),
                                    checkBoxFacts(calendar.AlarmBox, &calendar),
                                    control(calendar.MonthsSpin, &calendar, 0, 0),
                                    control(calendar.AlarmTime, &calendar, 0, 0)};
        // The button box hands out abstract buttons; the cast gives the push button type that
        // buttonFacts() measures.
        for (QAbstractButton *button : calendar.Buttons->buttons())
            calendarControls.append(buttonFacts(qobject_cast<QPushButton *>(button), &calendar));
        windows.append(windowFacts(&calendar, calendarControls));
        withChart["CalendarExport"] = keyed(calendar.findChildren<QWidget *>());
        calendar.close();
        upcoming->close();

        facts["menus"] = withChart;
        facts["windows"] = windows;
    }
    // The parent parses the whole of standard output as one JSON document, so nothing else may be
    // printed there. Warnings go to standard error.
    std::fputs(QJsonDocument(facts).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}

// The character after each single "&", lower-cased; "&&" is a plain ampersand.
QString accessKey(const QString &text)
{
    // Stops one short of the end, so a trailing "&" names no key. The first single "&" decides:
    // "&File" gives "f", and "A && &B" skips the pair and gives "b". A text without a key gives an
    // empty string.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}
} // namespace

// Tests the choice of language at three levels: the bare rule from a table, the set of embedded
// catalogues, and the whole program in a child process for each environment. Qt Test calls each
// _data slot before the slot of the same name and runs that once per row.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void shipsEveryCatalogue();
    void startsInLanguage_data();
    void startsInLanguage();
};

// Each row gives the system's list of languages in order of preference, the locale set for
// messages, and the catalogue expected. An empty result stands for the program's own English.
void TestLanguages::chooseLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de_DE.UTF-8" << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT"} << "de_AT.UTF-8" << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR.UTF-8" << "pt_BR";
    // Only the Brazilian catalogue is in the list, and a reader from Portugal is to get English
    // instead of it. The Traditional Chinese row holds the same rule for zh_CN.
    QTest::newRow("Portugal's Portuguese") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_PT.UTF-8" << "";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN.UTF-8" << "zh_CN";
    QTest::newRow("Traditional Chinese") << QStringList{"zh-TW", "zh-Hant-TW"} << "zh_TW.UTF-8" << "";
    QTest::newRow("Japanese") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja_JP.UTF-8" << "ja";
    QTest::newRow("English") << QStringList{"en-GB", "en-Latn-GB"} << "en_GB.UTF-8" << "";
    // English needs no catalogue but still counts as a match, so the German after it must not win.
    // In the next row Russian is neither English nor in the list, so the search goes on to French.
    QTest::newRow("English before German") << QStringList{"en", "de"} << "de_DE.UTF-8" << "";
    QTest::newRow("a language we lack, then French") << QStringList{"ru", "ru-RU", "fr"} << "ru_RU.UTF-8" << "fr";
    // A message locale of C, C.UTF-8 or POSIX, or none at all, means untranslated texts, whatever
    // the list of languages asks for.
    QTest::newRow("LANGUAGE under LC_ALL=C") << QStringList{"de", "de-Latn-DE"} << "C" << "";
    QTest::newRow("LANGUAGE under C.UTF-8") << QStringList{"de"} << "C.UTF-8" << "";
    QTest::newRow("LANGUAGE under POSIX") << QStringList{"de"} << "POSIX" << "";
    QTest::newRow("no locale set") << QStringList{"fr"} << "" << "";
    QTest::newRow("C") << QStringList{"C"} << "de_DE.UTF-8" << "";
}

void TestLanguages::chooseLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, messages);
    QFETCH(QString, chosen);
    // A fixed list keeps this table independent of the catalogues built into the program;
    // shipsEveryCatalogue() checks those.
    const QStringList all{"de", "es", "fr", "it", "ja", "pt_BR", "zh_CN"};
    QCOMPARE(omq::chooseLanguage(uiLanguages, messages, all), chosen);
}

void TestLanguages::shipsEveryCatalogue()
{
    // One embedded catalogue for each translation source, and no other.
    QStringList sources;
    // Drops the four characters "omq_" from the base name: omq_pt_BR.ts gives "pt_BR".
    for (const QString &path : shippedTsFiles())
        sources << QFileInfo(path).completeBaseName().mid(4);
    QVERIFY(!sources.isEmpty());
    // Lists are compared item by item, so both sides must also come in the same order.
    QCOMPARE(omq::availableLanguages(), sources);
}

void TestLanguages::startsInLanguage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    // The rows come from the translation sources, so a new language is tested as soon as its file
    // is there.
    for (const QString &path : shippedTsFiles()) {
        const QString language = QFileInfo(path).completeBaseName().mid(4);
        // ja -> ja_JP, pt_BR stays.
        const QString locale = language.contains('_') ? language : QLocale(language).name();
        QTest::newRow(qPrintable("LANG=" + locale)) << QStringList{"LANG=" + locale + ".UTF-8"} << language;
    }
    // The rows from here on set variables against each other: LC_ALL beats LANG and LANGUAGE, the
    // first entry of LANGUAGE beats LANG, and LC_MESSAGES beats LANG. The last row expects a
    // country without its own catalogue to get the plain language.
    QTest::newRow("LC_ALL=C") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << "";
    QTest::newRow("LC_ALL=C with LANGUAGE=de") << QStringList{"LC_ALL=C", "LANGUAGE=de"} << "";
    QTest::newRow("LANG=en_US") << QStringList{"LANG=en_US.UTF-8"} << "";
    QTest::newRow("LANG=en_GB") << QStringList{"LANG=en_GB.UTF-8"} << "";
    QTest::newRow("LANGUAGE=fr:de") << QStringList{"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"} << "fr";
    QTest::newRow("LC_MESSAGES=it_IT") << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "it";
    QTest::newRow("LANG=de_AT") << QStringList{"LANG=de_AT.UTF-8"} << "de";
}

void TestLanguages::startsInLanguage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);

    // Starts from the tester's environment, which the child needs to run at all, and removes the
    // language variables. Otherwise an LC_ALL set on the machine would override the row's LANG.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LANG"})
        env.remove(name);
    // Splits at the first "=" only: the name stands before it, and everything after it is the
    // value.
    for (const QString &setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess child;
    child.setProcessEnvironment(env);
    // The child is this same executable; main() sends it to probe().
    child.start(QCoreApplication::applicationFilePath(), {"--probe"});
    QVERIFY2(child.waitForFinished(60000), "the program did not finish");
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(errors));
    QJsonParseError parseError;
    const QJsonObject shown = QJsonDocument::fromJson(child.readAllStandardOutput(), &parseError).object();
    QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(parseError.errorString() + "\n" + errors));
    QVERIFY2(shown["scriptFinished"].toBool(), qPrintable(errors));

    // What the program should say: the source text under C and English, the
    // .ts file's translation otherwise.
    TsFile ts;
    if (!language.isEmpty()) {
        ts = TsFile::read(QStringLiteral(OMQ_TS_DIR "/omq_%1.ts").arg(language));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    }
    // Gives the text the child should have shown. A missing translation yields a null string and a
    // warning that names the source text, and the comparison that uses it then fails. The comment
    // tells apart equal source texts with different meanings.
    const auto expected = [&](const char *context, const char *source, const char *comment = "") {
        if (language.isEmpty())
            return QString::fromUtf8(source);
        const QString text = ts.translate(context, source, comment);
        if (text.isNull())
            qWarning("no finished translation of \"%s\"", source);
        return text;
    };

    QCOMPARE(shown["File1Title"].toString(), expected("TMainForm", "&File"));
    QCOMPARE(shown["Window1Title"].toString(), expected("TMainForm", "&Window"));
    QCOMPARE(shown["Help1Title"].toString(), expected("TMainForm", "&Help"));
    QCOMPARE(shown["Form1Title"].toString(), expected("TForm1", "Enter your data"));
    QCOMPARE(shown["dateRule"].toString(), expected("Messages", kDateRule));
    QCOMPARE(shown["legend"].toArray(), (QJsonArray{expected("TMDIChild", "Physical"), expected("TMDIChild", "Emotional"),
                                                    expected("TMDIChild", "Intellectual")}));
    QCOMPARE(shown["upcomingTitle"].toString(), expected("TUpcoming", "Upcoming Days of %1").arg("Dude"));
    QCOMPARE(shown["calendarTitle"].toString(), expected("TCalendarExport", "Export Calendar"));
    // The pattern is translated first and then filled in, so a language may put name and date in
    // its own order.
    QCOMPARE(shown["chartTitle"].toString(),
             expected("TMDIChild", "Biorhythm of %1 from %2").arg("Dude", shown["startDate"].toString()));
    // The core's messages, translated before the argument goes in, then
    // ended by the error display in the language's own way.
    const std::string stop = expected("TApplication", ".", "the full stop that ends an error message").toStdString();
    // Takes the same steps as the program: translate the pattern, put the argument in, then add
    // the language's full stop. Under English the first error becomes 'x' is not a valid date.
    const auto displayed = [&](const char *pattern, const std::string &argument) {
        return QString::fromStdString(
            omq::withPeriod(omq::formatMessage(expected("Messages", pattern).toStdString(), argument), stop));
    };
    QCOMPARE(shown["error"].toString(), displayed(omq::msg::InvalidDate, "x"));
    QCOMPARE(shown["ioError"].toString(), displayed("I/O error %d", "112"));

    // The expectations above are partly built with the program's own functions, so a change in
    // those would alter both sides alike. The literals here pin the finished English texts.
    if (language.isEmpty()) {
        // Exactly the program's own texts.
        QCOMPARE(shown["File1Title"].toString(), QString("&File"));
        QCOMPARE(shown["dateRule"].toString(), QString(kDateRule));
        QCOMPARE(shown["error"].toString(), QString("'x' is not a valid date."));
        QCOMPARE(shown["chartHint"].toString(), QString("Blue:Physical.  Green:Emotional.   Violet:Intellectual."));
        QCOMPARE(shown["qtCancel"].toString(), QString("Cancel"));
    } else {
        // Qt's own catalogue for the same language.
        QTranslator qt;
        // Loaded in the parent straight from Qt's translation folder, independently of what the
        // child did. A machine without Qt's catalogues fails here with the name of the package it
        // needs.
        QVERIFY2(qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 qPrintable("Qt's catalogue qtbase_" + language + ".qm is missing (qt6-translations-l10n)"));
        const QString cancel = qt.translate("QPlatformTheme", "Cancel");
        // An empty result would mean that the catalogue lacks this text, and the comparison below
        // would then say nothing about the child.
        QVERIFY(!cancel.isEmpty());
        QCOMPARE(shown["qtCancel"].toString(), cancel);
    }

    // Access keys: one per item, none twice within a menu.
    const QJsonObject menus = shown["menus"].toObject();
    // The loop below looks only at the menus it is given, so a chart menu that was not reported
    // would otherwise pass unnoticed.
    QVERIFY(menus.contains("ChartMenu") && menus.contains("CyclesMenu") && menus.contains("SpanMenu"));
    for (auto it = menus.begin(); it != menus.end(); ++it) {
        // A fresh map for each menu, since the same key may serve in different menus. It keeps the
        // text that took the key first, so a failure can name both.
        QMap<QString, QString> keys;
        for (const QJsonValue &item : it.value().toArray()) {
            const QString text = item.toString();
            const QString key = accessKey(text);
            if (key.isEmpty())
                continue;
            QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" share the access key %4")
                                                         .arg(it.key(), keys[key], text, key)));
            keys[key] = text;
        }
    }

    // Every text fits its control, inside its window, and no two controls
    // of a window overlap.
    for (const QJsonValue &w : shown["windows"].toArray()) {
        const QJsonObject window = w.toObject();
        const QString name = window["name"].toString();
        const QJsonArray size = window["size"].toArray();
        // Entries from a list without a real window have size 0 by 0. Their rectangles are empty
        // as well, so they are skipped before this one is used.
        const QRect inside(0, 0, size[0].toInt(), size[1].toInt());
        const QJsonArray controls = window["controls"].toArray();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QJsonObject c = controls[i].toObject();
            const QString where = name + "/" + c["name"].toString();
            // Comes before the test for an empty rectangle, because for hints, headings and
            // columns the width is all there is to check.
            QVERIFY2(c["needed"].toInt() <= c["room"].toInt(),
                     qPrintable(QStringLiteral("%1 needs %2 pixels and has %3")
                                    .arg(where).arg(c["needed"].toInt()).arg(c["room"].toInt())));
            const QRect r = toRect(c["rect"]);
            if (r.isEmpty())
                continue;
            QVERIFY2(inside.contains(r), qPrintable(where + " lies outside its window"));
            // Starts after i, so each pair is compared once. Controls that merely touch do not
            // overlap: one at x 0 with width 50 ends at pixel 49, and its neighbour may begin at
            // 50. An all-zero rectangle intersects nothing.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QJsonObject other = controls[j].toObject();
                QVERIFY2(!r.intersects(toRect(other["rect"])),
                         qPrintable(where + " overlaps " + other["name"].toString()));
            }
        }
    }
}

int main(int argc, char **argv)
{
    // Must come before the QApplication below, as probe() makes its own and a process can have
    // just one. It also keeps "--probe" away from Qt Test's own argument parsing.
    if (argc > 1 && qstrcmp(argv[1], "--probe") == 0)
        return probe(argc, argv);
    QApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"

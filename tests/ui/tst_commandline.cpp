// The program's command line, run as a separate process: --help, and
// drawing a chart into a file without a window.
#include "Childwin.h"
#include "PictureChecks.h"
#include "PrintModule.h"
#include "TestKit.h"
#include "datevalue.h"

#include <QBackingStore>
#include <QImageReader>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Runs the omq program as a child process in a fresh folder for each test row, then checks its
// exit status, its two output streams and the files it leaves. PNG pictures are compared pixel by
// pixel with a window drawn in this process from the same chart; SVG and PDF pictures are checked
// against what such a window is expected to contain. Refused input must give one line on stderr,
// status 1 and untouched files. runOmq() gathers a run into an Outcome; tests that need prlimit, a
// shell or a copied program start QProcess themselves.
struct Outcome {
    // Stays -1 when the program did not start, crashed or ran out of time. A normal exit on Unix
    // gives 0 to 255, so -1 can match neither the 0 nor the 1 that the tests ask for.
    int status = -1;
    QString out;
    QString err;
};

// The program's environment here: no display of any kind.
QProcessEnvironment headless()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // DISPLAY and WAYLAND_DISPLAY would lead to the tester's own screen, QT_QPA_PLATFORM would
    // choose Qt's platform plugin, and QT_SCALE_FACTOR would scale the drawing. Everything else is
    // inherited, so a test that depends on the locale or the XDG variables has to set or remove
    // them itself.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
        env.remove(name);
    return env;
}

// The default environment is built anew at each call, because a default argument is evaluated per
// call. Tests that need other variables start from headless(), change their copy and pass it in.
Outcome runOmq(const QStringList &arguments, const QString &folder, const QProcessEnvironment &env = headless())
{
    QProcess p;
    p.setProcessEnvironment(env);
    // Relative names in the arguments, such as out.png or chart.omq, resolve against this folder,
    // and the error texts that the tests expect repeat those relative names.
    p.setWorkingDirectory(folder);
    // No shell lies between: each list entry arrives as one argument, so empty strings, blanks,
    // line breaks and escape codes reach the program as the rows spell them.
    p.start(OMQ_PROGRAM, arguments);
    Outcome o;
    // waitForFinished() is false both when the program could not be started and when a minute has
    // passed. In the latter case the QProcess destructor kills the child on return. Whatever was
    // printed until then is dropped, so such a run shows up as status -1 with empty texts.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return o;
    o.status = p.exitCode();
    o.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    o.err = QString::fromLocal8Bit(p.readAllStandardError());
    return o;
}

QStringList everything(const QString &folder)
{
    // Hidden brings in dot files, so a leftover temporary file cannot go unnoticed. System brings
    // in entries that are neither plain files nor folders, such as the link to /dev/full in
    // failsPartWay(). QDir sorts by name unless told otherwise, which is why the expected lists
    // are written in that order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

// The locale of a row for this process, as LC_TIME gives it to the program.
struct LocaleFor {
    // The previous default is saved by the initialiser, before the body replaces it. An empty name
    // leaves the default alone, and the destructor then puts back the same locale.
    explicit LocaleFor(const QString &name) : earlier(QLocale())
    {
        if (!name.isEmpty())
            QLocale::setDefault(QLocale(name));
    }
    // Runs also when a failed QCOMPARE or QVERIFY returns early from the test, so one row's locale
    // does not leak into the next row.
    ~LocaleFor() { QLocale::setDefault(earlier); }
    QLocale earlier;
};

// Four lines ending in CR LF: name, birth, start and day count. The count 12345 deliberately
// disagrees with the dates, which lie 20194 days apart, so a picture reveals whether the count was
// taken from the file or worked out from the dates.
const QByteArray kChartFile("Dude\r\n1/16/1969\r\n5/1/2024\r\n12345\r\n");
} // namespace

// Qt Test finds the tests through the private slots: a slot whose name ends in _data fills the
// table for the slot of the same name without the ending, and the test then runs once per row. A
// renamed test must take its _data slot along, or it loses its rows.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each row, not just once per test. Rows
    // therefore cannot see each other's files, and the folder listings at the end of the tests can
    // be exact.
    void init() { env_ = std::make_unique<ProgramInFreshFolder>(); }
    void cleanup() { env_.reset(); }

    void helpListsTheOptions();
    void pngIsWhatAWindowShows_data();
    void pngIsWhatAWindowShows();
    void viewIsWhatAWindowOfThatViewShows_data();
    void viewIsWhatAWindowOfThatViewShows();
    void scaledPngIsWhatAScaledWindowShows_data();
    void scaledPngIsWhatAScaledWindowShows();
    void vectorFiles_data();
    void vectorFiles();
    void needsNoDisplay_data();
    void needsNoDisplay();
    void windowsWithoutADisplay_data();
    void windowsWithoutADisplay();
    void replacesAnEarlierFile();
    void badInput_data();
    void badInput();
    void unwritablePlaces();
    void failsPartWay_data();
    void failsPartWay();
    void withoutThePrintModule_data();
    void withoutThePrintModule();
    void boundedMemory_data();
    void boundedMemory();

private:
    std::unique_ptr<ProgramInFreshFolder> env_;
};

void TestCommandLine::helpListsTheOptions()
{
    const Outcome o = runOmq({"--help"}, env_->folder.path());
    QCOMPARE(o.status, 0);
    QCOMPARE(o.err, QString());
    // The two usage texts with a line break pin the wrapping and the indentation of the second
    // line as well. The last entry, with two blanks before and a line end after --remind, matches
    // the option list rather than the usage line, and only if nothing follows the name on that
    // line.
    for (const char *option : {"--export <OUT>", "--size <WxH>", "--scale <F>", "--days <N>", "--cycles <LIST>",
                               "--name <NAME>", "--birth <DATE>", "--start <DATE>",
                               "omq --export OUT [--size WxH] [--scale F] [--days N] [--cycles LIST]\n"
                               "                        CHART.omq\n",
                               "omq --export OUT [--size WxH] [--scale F] [--days N] [--cycles LIST]\n"
                               "                        --name NAME --birth DATE --start DATE\n",
                               "omq --export ann.png --size 800x360 --name Ann --birth 1990-02-28 --start 2024-05-01",
                               "omq --export ann.png --size 960x540 --scale 2 ann.omq",
                               "omq --export year.png --size 1920x1080 --days 365 --cycles physical,passion ann.omq",
                               "--calendar <OUT>", "--months <N>", "--alarm <HH:MM>",
                               "omq --calendar OUT.ics [--months N] [--alarm HH:MM] CHART.omq",
                               "omq --calendar OUT.ics [--months N] [--alarm HH:MM] --name NAME --birth DATE",
                               "omq --calendar ann.ics --months 6 --alarm 08:30 --name Ann --birth 1990-02-28",
                               "omq --remind", "  --remind\n"})
        QVERIFY2(o.out.contains(option), qPrintable(QString("%1 missing from:\n%2").arg(option, o.out)));
}

// Each row pairs the program's arguments with the values a window must be given to show the same
// chart. The day count is written out separately because the window takes it as a number, while
// the program gets it from dates or from a chart file.
void TestCommandLine::pngIsWhatAWindowShows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale"); // empty: the test's own
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("optionsOn"); // every reading option on in the user's settings
    // Dates travel as the double that encodeDate() returns; shownChart() is given the same kind of
    // value as its start.
    const double may1 = omq::encodeDate(2024, 5, 1);
    const QStringList dude{"--name", "Dude", "--birth", "1969-01-16", "--start", "2024-05-01"};
    // 20194 days from 16 January 1969 to 1 May 2024, as New counts them.
    QTest::newRow("design size by default") << dude << "" << QSize(414, 184) << "Dude" << may1 << 20194 << false;
    QTest::newRow("1000 x 500") << (dude + QStringList{"--size", "1000x500"}) << "" << QSize(1000, 500) << "Dude" << may1
                                << 20194 << false;
    // 21 is the smallest width the program accepts and the next row's height of 1 is the smallest
    // height; badInput_data() has 20x100 and 21x0 just beyond them.
    QTest::newRow("21 x 60") << (dude + QStringList{"--size", "21x60"}) << "" << QSize(21, 60) << "Dude" << may1 << 20194 << false;
    QTest::newRow("1 high") << (dude + QStringList{"--size", "300x1"}) << "" << QSize(300, 1) << "Dude" << may1 << 20194 << false;
    // A chart file's own day count, not its dates, as Open takes it.
    QTest::newRow("chart file") << QStringList{"chart.omq"} << "" << QSize(414, 184) << "Dude" << may1 << 12345 << false;
    QTest::newRow("chart file, 1000 x 500") << QStringList{"--size", "1000x500", "chart.omq"} << "" << QSize(1000, 500)
                                            << "Dude" << may1 << 12345 << false;
    // Birth and start on the same day are accepted and give a count of 0. One day further, with
    // birth after start, the program refuses, as badInput_data() expects.
    QTest::newRow("born on the first day")
        << QStringList{"--name", "Ann", "--birth", "2024-05-01", "--start", "2024-05-01"} << "" << QSize(414, 184) << "Ann"
        << may1 << 0 << false;
    // 1601 and 9999 are the outermost years accepted. The count is computed as the difference of
    // two whole day numbers instead of being written out. From 1 December, 30 more days end on 31
    // December 9999, still inside the range.
    QTest::newRow("the first and last years")
        << QStringList{"--name", "Ann", "--birth", "1601-01-01", "--start", "9999-12-01"} << "" << QSize(414, 184) << "Ann"
        << omq::encodeDate(9999, 12, 1) << int(omq::wholeDays(omq::encodeDate(9999, 12, 1)) - omq::wholeDays(omq::encodeDate(1601, 1, 1)))
        << false;
    // The German and British rows change just the way dates are written. pngIsWhatAWindowShows()
    // gives the program the locale through LC_TIME and gives the window the same one through
    // LocaleFor.
    QTest::newRow("German dates") << dude << "de_DE" << QSize(414, 184) << "Dude" << may1 << 20194 << false;
    QTest::newRow("British dates") << (dude + QStringList{"--size", "600x250"}) << "en_GB" << QSize(600, 250) << "Dude" << may1 << 20194 << false;
    // An empty --name counts as given, so the chart is drawn without a name rather than refused as
    // incomplete. The count runs from 28 February 1990 to 1 January 2000: 9 years of 365 days plus
    // 2 leap days make 3287, and 307 more days make 3594.
    QTest::newRow("empty name")
        << QStringList{"--name", "", "--birth", "1990-02-28", "--start", "2000-01-01", "--size", "500x200"} << ""
        << QSize(500, 200) << "" << omq::encodeDate(2000, 1, 1) << 3594 << false;
    QTest::newRow("name with accents")
        << QStringList{"--name", "Zoë Ærø", "--birth", "1990-02-28", "--start", "2000-01-01"} << "" << QSize(414, 184)
        << "Zoë Ærø" << omq::encodeDate(2000, 1, 1) << 3594 << false;
    // Drawn and written in bands of rows.
    QTest::newRow("3001 x 2001") << (dude + QStringList{"--size", "3001x2001"}) << "" << QSize(3001, 2001) << "Dude"
                                 << may1 << 20194 << false;
    // A scale of 1, also when written 1.0, must give the same picture as leaving the option out.
    QTest::newRow("scale 1") << (dude + QStringList{"--scale", "1"}) << "" << QSize(414, 184) << "Dude" << may1 << 20194
                             << false;
    QTest::newRow("scale 1.0, chart file") << QStringList{"--scale", "1.0", "chart.omq"} << "" << QSize(414, 184) << "Dude"
                                           << may1 << 12345 << false;
    // Scripts get the plain chart whatever the user turned on in the menu.
    QTest::newRow("reading options on") << dude << "" << QSize(414, 184) << "Dude" << may1 << 20194 << true;
}

void TestCommandLine::pngIsWhatAWindowShows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QSize, box);
    QFETCH(QString, name);
    QFETCH(double, start);
    QFETCH(int, days);
    QFETCH(bool, optionsOn);
    // Written for all rows, even those that do not name it, so that the folder listing at the end
    // is the same for each row.
    writeBytes(env_->folder.filePath("chart.omq"), kChartFile);
    QProcessEnvironment env = headless();
    // The settings live in a temporary folder of their own, outside the program's working folder,
    // and so do not appear in the listing checked at the end. The folder is removed when the test
    // returns.
    QTemporaryDir config;
    if (optionsOn) {
        // The omq subfolder has to exist before omq.conf can be written into it.
        QVERIFY(QDir(config.path()).mkpath("omq"));
        // Each setting here would change the picture if the export obeyed it: other cycles, a span
        // of 365 days and extra marks. The window it is compared with is made without them.
        writeBytes(config.filePath("omq/omq.conf"), "[Chart]\nValuesUnderPointer=true\nToday=true\nCriticalDays=true\n"
                                                    "Average=true\nColourBlindColours=true\n"
                                                    "Cycles=intuitive,passion\nSpan=365\n");
        env.insert("XDG_CONFIG_HOME", config.path());
    }
    // LC_ALL has to go because it overrides LC_TIME, and LC_MESSAGES and LANGUAGE because they
    // would choose the language of the texts ahead of LANG.
    if (!locale.isEmpty()) {
        // The dates' format of the row; the texts stay in this process's
        // language, which has no catalogue loaded.
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(name);
        env.insert("LANG", "C.UTF-8");
        env.insert("LC_TIME", locale + ".UTF-8");
    }
    const Outcome o = runOmq(QStringList{"--export", "out.png"} + arguments, env_->folder.path(), env);
    // stderr is compared before the status: the first mismatch ends the test, and the program's
    // own message explains a failure better than a bare exit status. A run that was killed or
    // crashed has empty texts and is caught by the status.
    QCOMPARE(o.err, QString());
    QCOMPARE(o.out, QString());
    QCOMPARE(o.status, 0);
    // A missing or unreadable file gives a null image of size 0 x 0, which the next comparison
    // reports, as no row asks for that size.
    const QImage exported(env_->folder.filePath("out.png"));
    QCOMPARE(exported.size(), box);

    // Must come before shownChart(), so that the window writes its dates in the row's locale.
    // Being declared earlier, it is also destroyed later than the chart, so the locale holds for
    // the window's whole life.
    LocaleFor here(locale);
    auto chart = shownChart(box, days, start, name);
    const QImage shown = onScreen(chart.get());
    // Without this check a window that could not be read back would surface as a confusing pixel
    // difference.
    QVERIFY(!shown.isNull());
    // firstDifference() returns an empty string for equal pictures and otherwise the text shown on
    // failure.
    QVERIFY2(firstDifference(exported, shown).isEmpty(), qPrintable(firstDifference(exported, shown)));
    // An exact listing, hidden files included: a temporary file left behind after a successful
    // export fails the row.
    QCOMPARE(everything(env_->folder.path()), QStringList({"chart.omq", "out.png"}));
}

void TestCommandLine::viewIsWhatAWindowOfThatViewShows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("days");
    // The set travels as its bits because unsigned is a type Qt's test tables can hold as it
    // stands; the test turns it back with CycleSet::fromBits().
    QTest::addColumn<unsigned>("cycles"); // CycleSet's bits
    QTest::addColumn<int>("span");
    using omq::Cycle;
    // The set expected when --cycles is left out. In the same way, rows without --days expect a
    // span of 30.
    const unsigned primary = omq::CycleSet::primary().bits();
    const QStringList dude{"--name", "Dude", "--birth", "1969-01-16", "--start", "2024-05-01"};
    const auto with = [&dude](const QStringList &more) { return dude + more; };
    QTest::newRow("7 days") << with({"--days", "7"}) << QSize(414, 184) << 20194 << primary << 7;
    QTest::newRow("365 days, 1920 x 1080") << with({"--days", "365", "--size", "1920x1080"}) << QSize(1920, 1080)
                                           << 20194 << primary << 365;
    QTest::newRow("30 days given") << with({"--days", "30"}) << QSize(414, 184) << 20194 << primary << 30;
    QTest::newRow("intuitive and passion") << with({"--cycles", "intuitive,passion"}) << QSize(414, 184) << 20194
                                           << omq::CycleSet{Cycle::Intuitive, Cycle::Passion}.bits() << 30;
    // The text splits at the commas into ' Wisdom ', 'PHYSICAL' with a tab, and ' wisdom'. Blanks
    // around a name and upper or lower case do not matter, and the second wisdom adds nothing, so
    // the set is physical and wisdom. The order of the names does not matter either.
    QTest::newRow("mixed case and blanks, a name twice")
        << with({"--cycles", " Wisdom ,PHYSICAL\t, wisdom"}) << QSize(414, 184) << 20194
        << omq::CycleSet{Cycle::Physical, Cycle::Wisdom}.bits() << 30;
    QTest::newRow("all ten over 90 days, 1000 x 500")
        << with({"--cycles",
                 "physical,emotional,intellectual,intuitive,aesthetic,awareness,spiritual,passion,mastery,wisdom",
                 "--days", "90", "--size", "1000x500"})
        << QSize(1000, 500) << 20194 << omq::CycleSet::all().bits() << 90;
    // Takes the count 12345 from the chart file while cycles and span come from the options: the
    // file decides whose chart it is, the options decide what of it is shown.
    QTest::newRow("chart file, one cycle over 14 days")
        << QStringList{"--cycles", "spiritual", "--days", "14", "chart.omq"} << QSize(414, 184) << 12345
        << omq::CycleSet{Cycle::Spiritual}.bits() << 14;
    // A long span in the narrowest picture: 180 days share 21 pixels of width, so many days fall
    // on the same column.
    QTest::newRow("180 days, 21 x 60") << with({"--days", "180", "--size", "21x60"}) << QSize(21, 60) << 20194 << primary
                                       << 180;
}

void TestCommandLine::viewIsWhatAWindowOfThatViewShows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QSize, box);
    QFETCH(int, days);
    QFETCH(unsigned, cycles);
    QFETCH(int, span);
    writeBytes(env_->folder.filePath("chart.omq"), kChartFile);
    const Outcome o = runOmq(QStringList{"--export", "out.png"} + arguments, env_->folder.path());
    QCOMPARE(o.err, QString());
    QCOMPARE(o.out, QString());
    QCOMPARE(o.status, 0);
    const QImage exported(env_->folder.filePath("out.png"));
    QCOMPARE(exported.size(), box);

    // Name and start are fixed here because each row, whether by options or by chart.omq,
    // describes Dude from 1 May 2024. A row with another name or start would need columns for
    // them.
    auto chart = shownChart(box, days, omq::encodeDate(2024, 5, 1), "Dude", ChartView{omq::CycleSet::fromBits(cycles), span});
    // Confirms that the window took on the row's cycles and span. If it had ignored them and the
    // program had too, the two pictures would still agree and the row would pass without testing
    // anything.
    QCOMPARE(chart->Cycles().bits(), cycles);
    QCOMPARE(chart->Span(), span);
    const QImage shown = onScreen(chart.get());
    QVERIFY(!shown.isNull());
    QVERIFY2(firstDifference(exported, shown).isEmpty(), qPrintable(firstDifference(exported, shown)));
    QCOMPARE(everything(env_->folder.path()), QStringList({"chart.omq", "out.png"}));
}

void TestCommandLine::scaledPngIsWhatAScaledWindowShows_data()
{
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QString>("name");
    // There is no column for the scale: it comes from the process itself, so the same rows serve
    // whatever QT_SCALE_FACTOR the test is started with.
    QTest::newRow("design size") << QSize(414, 184) << "Dude";
    QTest::newRow("1000 x 500") << QSize(1000, 500) << "Dude";
    // Odd sides: at 1.5 a half pixel, rounded as grab() rounds it.
    QTest::newRow("415 x 185") << QSize(415, 185) << "Zoë Ærø";
    QTest::newRow("21 x 60") << QSize(21, 60) << "Dude";
    // In bands of rows, each starting on a whole device pixel.
    QTest::newRow("2001 x 1201") << QSize(2001, 1201) << "Dude";
}

void TestCommandLine::scaledPngIsWhatAScaledWindowShows()
{
    // Run with QT_SCALE_FACTOR set: the program, asked for this process's
    // ratio, draws what a window here shows, pixel for pixel.
    const qreal scale = qApp->devicePixelRatio();
    // At a ratio of 1 these rows would repeat what pngIsWhatAWindowShows() covers. The ratio must
    // also be one that --scale accepts, from 1 to 4.
    if (scale == 1)
        QSKIP("needs a scale other than 1 (QT_SCALE_FACTOR)");
    QFETCH(QSize, box);
    QFETCH(QString, name);
    // headless() removes QT_SCALE_FACTOR from the child, so --scale is what enlarges its picture.
    // QString::number() writes up to six significant digits: 1.5 arrives as 1.5, while a ratio
    // with more digits would reach the program rounded.
    const Outcome o = runOmq({"--export", "out.png", "--scale", QString::number(scale), "--size",
                              QString("%1x%2").arg(box.width()).arg(box.height()), "--name", name, "--birth", "1969-01-16",
                              "--start", "2024-05-01"},
                             env_->folder.path());
    QCOMPARE(o.err, QString());
    QCOMPARE(o.status, 0);
    const QImage exported(env_->folder.filePath("out.png"));
    // --size is in unscaled pixels and the file holds the scaled ones. For 415 x 185 at 1.5 the
    // product is 622.5 x 277.5, which toSize() rounds to 623 x 278.
    QCOMPARE(exported.size(), (QSizeF(box) * scale).toSize());

    auto chart = shownChart(box, 20194, omq::encodeDate(2024, 5, 1), name);
    // grab() renders the box afresh at the window's ratio, so the image counts device pixels as
    // the exported file does. The rectangle is in Panel1's coordinates.
    const QImage grabbed = chart->Panel1->grab(chart->PaintBox1->geometry()).toImage();
    QCOMPARE(grabbed.devicePixelRatio(), scale);
    QVERIFY2(firstDifference(exported, grabbed).isEmpty(), qPrintable(firstDifference(exported, grabbed)));
    // Also what the screen itself holds, where the box lies on whole pixels.
    QWidget *window = chart->window();
    // The box's corner in device pixels. At 1.5 an offset of 4 becomes 6 and can be compared,
    // while an offset of 5 becomes 7.5: the box then starts between two pixels, no copy of whole
    // pixels matches it, and the screen check is left out.
    const QPointF at = QPointF(chart->PaintBox1->mapTo(window, QPoint())) * scale;
    if (at == at.toPoint() && window->backingStore()) {
        // The cast relies on a raster window, whose backing store paints into a QImage. On a
        // platform that paints into something else this line would have to change.
        const QImage &store = *static_cast<QImage *>(window->backingStore()->paintDevice());
        const QImage shown = store.copy(QRect(at.toPoint(), exported.size()));
        QVERIFY2(firstDifference(exported, shown).isEmpty(), qPrintable("on screen: " + firstDifference(exported, shown)));
    }
}

void TestCommandLine::vectorFiles_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QSize>("box");
    for (const char *type : {"svg", "pdf"}) {
        // Each type is tried at the size used when none is given and at a larger one, so that
        // positions which do not follow --size are noticed.
        QTest::addRow("%s, design size", type) << type << QSize(414, 184);
        QTest::addRow("%s, 1000 x 500", type) << type << QSize(1000, 500);
    }
}

void TestCommandLine::vectorFiles()
{
    QFETCH(QString, type);
    QFETCH(QSize, box);
    // The ending of the file name selects the picture type; there is no separate option for it.
    const QString out = "chart." + type;
    const Outcome o = runOmq({"--export", out, "--size", QString("%1x%2").arg(box.width()).arg(box.height()), "--name",
                              "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"},
                             env_->folder.path());
    QCOMPARE(o.err, QString());
    QCOMPARE(o.status, 0);
    // 12481 is the number of days from 28 February 1990 to 1 May 2024: 34 years of 365 days and 8
    // leap days make 12418 up to 28 February 2024, and 63 more lead to 1 May.
    auto chart = shownChart(box, 12481, omq::encodeDate(2024, 5, 1), "Ann");
    // A vector file has no pixels to compare, so the window is turned into a description of what
    // the chart must contain. Both checkers return their findings as text, empty when there are
    // none; the SVG one gets the file's bytes, the PDF one its path.
    const ExpectedChart expected = expectedOf(chart.get());
    QString problems;
    if (type == "svg") {
        QFile file(env_->folder.filePath(out));
        QVERIFY(file.open(QIODevice::ReadOnly));
        problems = svgProblems(file.readAll(), expected);
    } else {
        problems = pdfProblems(env_->folder.filePath(out), expected);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestCommandLine::needsNoDisplay_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    // The empty variable means that nothing is added to the environment. That row runs the same
    // command twice, which shows that equal input gives equal bytes; the other rows rest on this.
    QTest::newRow("nothing set") << "" << "";
    QTest::newRow("a display nobody answers") << "DISPLAY" << ":97";
    QTest::newRow("a Wayland display nobody answers") << "WAYLAND_DISPLAY" << "wayland-97";
    QTest::newRow("X asked for") << "QT_QPA_PLATFORM" << "xcb";
    QTest::newRow("screen scaled by 2") << "QT_SCALE_FACTOR" << "2";
}

void TestCommandLine::needsNoDisplay()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    const QStringList arguments{"--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"};
    // The reference picture, made without any display variable. If this run fails, the comparison
    // below would mean nothing, so its status is checked at once.
    const Outcome plain = runOmq(QStringList{"--export", "plain.png"} + arguments, env_->folder.path());
    QCOMPARE(plain.status, 0);
    QProcessEnvironment env = headless();
    if (!variable.isEmpty())
        env.insert(variable, value);
    // Asking for xcb alone could fail just for want of a DISPLAY. With one that nobody answers,
    // the row shows that the export does not connect to an X server even when told to use X.
    if (variable == "QT_QPA_PLATFORM")
        env.insert("DISPLAY", ":97");
    const Outcome o = runOmq(QStringList{"--export", "out.png"} + arguments, env_->folder.path(), env);
    QCOMPARE(o.err, QString());
    // Whole files are compared, not just their pixels, so a change in the PNG's header or
    // compression would be noticed as well.
    QCOMPARE(o.status, 0);
    // The same picture, of the size asked for.
    QCOMPARE(fileBytes(env_->folder.filePath("out.png")), fileBytes(env_->folder.filePath("plain.png")));
    // Two equal files could both have the wrong size. In the row scaled by 2 this also shows that
    // QT_SCALE_FACTOR does not enlarge an export, which takes its scale from --scale alone.
    QCOMPARE(QImage(env_->folder.filePath("out.png")).size(), QSize(414, 184));
}

void TestCommandLine::windowsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("variables"); // NAME=value each
    QTest::addColumn<QString>("why");
    // An existing folder, so that in the row that uses it the missing socket is what fails and not
    // the folder.
    const QString runtime = QDir::tempPath();
    QTest::newRow("nothing set") << QStringList() << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("an X display nobody answers") << QStringList{"DISPLAY=:97"} << "no X server answers on DISPLAY=:97";
    QTest::newRow("a Wayland display nobody answers")
        << QStringList{"WAYLAND_DISPLAY=wayland-97", "XDG_RUNTIME_DIR=" + runtime}
        << "no Wayland compositor answers on WAYLAND_DISPLAY=wayland-97";
    // The variable is set but empty here, unlike in the first row, where it does not exist at all.
    QTest::newRow("a Wayland display without a runtime folder")
        << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR="} << "no Wayland compositor answers on WAYLAND_DISPLAY=wayland-0";
    // XDG_SESSION_TYPE names the kind of session but no display, so the message is the same as
    // with nothing set.
    QTest::newRow("a Wayland session nobody answers")
        << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=" + runtime + "/omq-no-such-folder"}
        << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    // With both displays set and neither answering, the message names the X one.
    QTest::newRow("neither answers") << QStringList{"DISPLAY=:97", "WAYLAND_DISPLAY=/nonexistent/wayland-97"}
                                     << "no X server answers on DISPLAY=:97";
}

void TestCommandLine::windowsWithoutADisplay()
{
    // Said in one line before Qt would abort, with what to do.
    QFETCH(QStringList, variables);
    QFETCH(QString, why);
    QProcessEnvironment env = headless();
    // headless() leaves these two in place, and on a desktop they describe the tester's own
    // session. A row that needs them sets them itself below.
    env.remove("XDG_SESSION_TYPE");
    env.remove("XDG_RUNTIME_DIR");
    for (const QString &variable : variables)
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    // The folder holds no chart.omq at this point, yet the expected message is about the display:
    // the display must be checked before the chart file is opened.
    const Outcome o = runOmq({"chart.omq"}, env_->folder.path(), env);
    QCOMPARE(o.status, 1);
    QCOMPARE(o.out, QString());
    // The start with its reason and the last character are fixed and the rest of the line is left
    // open, so further advice may follow 'desktop session'. A single line break, at the end, is
    // what makes it one line.
    QVERIFY2(o.err.startsWith("omq: no display available (" + why + "); start it from a desktop session")
                 && o.err.endsWith("\n") && o.err.count('\n') == 1,
             qPrintable(o.err));
}

void TestCommandLine::replacesAnEarlierFile()
{
    const QString out = env_->folder.filePath("out.png");
    // The old content is no picture at all; the program must replace the file without needing to
    // read it.
    writeBytes(out, "earlier");
    ::chmod(QFile::encodeName(out).constData(), 0640);
    const Outcome o = runOmq({"--export", "out.png", "--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"},
                             env_->folder.path());
    QCOMPARE(o.status, 0);
    QCOMPARE(QImage(out).size(), QSize(414, 184));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(out).constData(), &st), 0);
    // The new picture must take over the earlier file's permissions. 0640 differs from the 0644
    // that a new file gets under the usual umask of 022 and from the 0600 of a typical temporary
    // file, so either would show. The mask strips the file type from st_mode.
    QCOMPARE(int(st.st_mode & 0777), 0640);
    QCOMPARE(everything(env_->folder.path()), QStringList{"out.png"});
}

void TestCommandLine::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // A complete and valid chart, so that in rows built on it the option added behind is the one
    // mistake.
    const QStringList ann{"--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"};
    // Puts --export and its file in front of the row's arguments. Rows that aim at old.png have a
    // real file to lose: badInput() fills it with 'earlier' and compares it after the run.
    const auto exportTo = [](const QString &out, const QStringList &more) { return QStringList{"--export", out} + more; };
    QTest::newRow("missing chart file") << exportTo("out.png", {"missing.omq"}) << "omq: missing.omq: File not found.";
    QTest::newRow("chart file with a bad date") << exportTo("out.png", {"bad.omq"})
                                                << "omq: bad.omq: 'bad' is not a valid date.";
    QTest::newRow("chart file with a bad day count") << exportTo("out.png", {"count.omq"})
                                                     << "omq: count.omq: '12x' is not a valid integer value.";
    QTest::newRow("a folder as the chart file") << exportTo("out.png", {"folder"}) << "omq: folder: File access denied.";
    QTest::newRow("30 February") << exportTo("out.png", {"--name", "Ann", "--birth", "1990-02-30", "--start", "2024-05-01"})
                                 << "omq: '1990-02-30' is not a valid date.";
    QTest::newRow("start date not yyyy-mm-dd")
        << exportTo("out.png", {"--name", "Ann", "--birth", "1990-02-28", "--start", "5/1/2024"})
        << "omq: '5/1/2024' is not a valid date.";
    QTest::newRow("bad input keeps an earlier file")
        << exportTo("old.png", {"--name", "Ann", "--birth", "1990-02-28", "--start", "2024-13-01"})
        << "omq: '2024-13-01' is not a valid date.";
    QTest::newRow("unknown extension") << exportTo("out.jpg", ann)
                                       << "omq: 'out.jpg' has no picture type: end its name in .png, .svg or .pdf.";
    QTest::newRow("no extension") << exportTo("out", ann)
                                  << "omq: 'out' has no picture type: end its name in .png, .svg or .pdf.";
    // The expected texts omit the 'omq: ' line's final line break, which badInput() appends. Where
    // %1 stands, the program must repeat the offending value as it was given, apart from control
    // characters.
    const QString size = "omq: '%1' is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384.";
    // The first four lie one step outside a limit: width 20 and 16385, height 0 and 16385. Blanks
    // around the x are not accepted either.
    for (const char *bad : {"20x100", "21x0", "16385x10", "100x16385", "414 x 184", "big"})
        QTest::addRow("size %s", bad) << exportTo("out.png", ann + QStringList{"--size", bad}) << size.arg(bad);
    const QString scale = "omq: '%1' is not a valid scale: give a number from 1 to 4, such as 2 or 1.5.";
    // Both sides of the range from 1 to 4, text that is no number, a number with something behind
    // it, and the empty string. The comma in 1,5 is refused whatever the locale's decimal sign, so
    // scripts work alike everywhere.
    for (const char *bad : {"0", "5", "abc", "NaN", "2x", "", "-1", "1,5"})
        QTest::addRow("scale '%s'", bad) << exportTo("out.png", ann + QStringList{"--scale", bad}) << scale.arg(bad);
    QTest::newRow("bad scale keeps an earlier file") << exportTo("old.png", ann + QStringList{"--scale", "4.5"})
                                                     << scale.arg("4.5");
    // The escape character must come out as the four visible characters \x1b, hence the doubled
    // backslash in the expected text.
    QTest::newRow("scale with escape codes") << exportTo("out.png", ann + QStringList{"--scale", "2\x1b[2J"})
                                             << scale.arg("2\\x1b[2J");
    QTest::newRow("missing scale") << exportTo("out.png", ann + QStringList{"--scale"})
                                   << "omq: Missing value after '--scale'. Try 'omq --help'.";
    for (const char *type : {"svg", "pdf"})
        QTest::addRow("scale of a .%s", type) << exportTo(QString("out.") + type, ann + QStringList{"--scale", "2"})
                                              << "omq: --scale works only with a .png picture.";
    // The side limit applies after scaling: 8193 x 2 is 16386, over 16384, although 8193 is a
    // valid width in itself. 8192 would just fit.
    QTest::newRow("scaled beyond the largest picture")
        << exportTo("old.png", ann + QStringList{"--size", "8193x100", "--scale", "2"})
        << "omq: At this scale the picture would be 16386x200 pixels: give a smaller size or scale, up to 16384 pixels a "
           "side.";
    QTest::newRow("scale without export") << QStringList{"--scale", "2", "chart.omq"}
                                          << "omq: --scale works only with --export.";
    QTest::newRow("missing folder") << exportTo("nofolder/out.png", ann) << "omq: nofolder/out.png: Invalid filename.";
    QTest::newRow("a folder as the output") << exportTo("folder.png", ann) << "omq: folder.png: File access denied.";
    QTest::newRow("no chart") << exportTo("out.png", {})
                              << "omq: --export needs a chart file, or --name, --birth and --start.";
    QTest::newRow("no start date") << exportTo("out.png", {"--name", "Ann", "--birth", "1990-02-28"})
                                   << "omq: --export needs a chart file, or --name, --birth and --start.";
    QTest::newRow("chart file and name") << exportTo("out.png", ann + QStringList{"chart.omq"})
                                         << "omq: --export draws one chart: give one chart file, or --name, --birth and "
                                            "--start.";
    QTest::newRow("two chart files") << exportTo("out.png", {"chart.omq", "chart.omq"})
                                     << "omq: --export draws one chart: give one chart file, or --name, --birth and "
                                        "--start.";
    // What the chart shows: a span of the list exactly, known cycle names.
    const QString span = "omq: '%1' is not a span: give 7, 14, 30, 60, 90, 180 or 365 days.";
    // The text has to match an entry of the list exactly. So 07, 7.0 and 7 with a blank behind it
    // are refused although they amount to 7, and 31 because it lies between two entries.
    for (const char *bad : {"31", "07", "", "0", "-7", "7 ", "7.0", "1e3", "365d"})
        QTest::addRow("days '%s'", bad) << exportTo("out.png", ann + QStringList{"--days", bad}) << span.arg(bad);
    const QString cycle = "omq: '%1' is not a cycle: give one or more of physical, emotional, intellectual, intuitive, "
                          "aesthetic, awareness, spiritual, passion, mastery and wisdom, separated by commas.";
    QTest::newRow("cycles 'foo'") << exportTo("out.png", ann + QStringList{"--cycles", "foo"}) << cycle.arg("foo");
    // Empty pieces count as names: 'physical,,emotional' has one in the middle, and the message
    // therefore shows ''. The empty list and a trailing comma in the next rows end the same way.
    QTest::newRow("cycles with an empty name") << exportTo("out.png", ann + QStringList{"--cycles", "physical,,emotional"})
                                               << cycle.arg("");
    QTest::newRow("cycles ''") << exportTo("out.png", ann + QStringList{"--cycles", ""}) << cycle.arg("");
    QTest::newRow("cycles ending in a comma") << exportTo("out.png", ann + QStringList{"--cycles", "physical,"})
                                              << cycle.arg("");
    // The message names the one unknown piece without the blanks around it, not the whole list.
    QTest::newRow("cycles, one unknown among known")
        << exportTo("out.png", ann + QStringList{"--cycles", "physical, Passions ,wisdom"}) << cycle.arg("Passions");
    QTest::newRow("cycles separated by blanks") << exportTo("out.png", ann + QStringList{"--cycles", "physical emotional"})
                                                << cycle.arg("physical emotional");
    QTest::newRow("cycles with escape codes") << exportTo("out.png", ann + QStringList{"--cycles", "physical,\x1b[2J"})
                                              << cycle.arg("\\x1b[2J");
    QTest::newRow("bad days keep an earlier file") << exportTo("old.png", ann + QStringList{"--days", "31"}) << span.arg("31");
    QTest::newRow("bad cycles keep an earlier file, chart file")
        << exportTo("old.png", {"--cycles", "foo", "chart.omq"}) << cycle.arg("foo");
    QTest::newRow("missing days") << exportTo("out.png", ann + QStringList{"--days"})
                                  << "omq: Missing value after '--days'. Try 'omq --help'.";
    QTest::newRow("days without export") << QStringList{"--days", "7", "chart.omq"} << "omq: --days works only with --export.";
    QTest::newRow("cycles without export") << QStringList{"--cycles", "passion", "chart.omq"}
                                           << "omq: --cycles works only with --export.";
    // An option that belongs to --export is refused with --calendar too, not silently ignored.
    QTest::newRow("days with calendar") << QStringList{"--calendar", "out.ics", "--name", "Ann", "--birth", "1990-02-28",
                                                       "--days", "7"}
                                        << "omq: --days works only with --export.";
    QTest::newRow("cycles with calendar") << QStringList{"--calendar", "out.ics", "--cycles", "wisdom", "chart.omq"}
                                          << "omq: --cycles works only with --export.";
    QTest::newRow("size without export") << QStringList{"--size", "100x100", "chart.omq"}
                                         << "omq: --size works only with --export.";
    QTest::newRow("name without export") << QStringList{"--name", "Ann"} << "omq: --name works only with --export.";
    // As the data entry dialog takes dates: the years 1601 to 9999, and no
    // birth after the start.
    for (const char *date : {"1600-12-31", "0001-01-01", "0000-01-01"})
        QTest::addRow("birth %s", date) << exportTo("out.png", {"--name", "Ann", "--birth", date, "--start", "2024-05-01"})
                                        << QString("omq: '%1' is not a valid date.").arg(date);
    QTest::newRow("start in 1600") << exportTo("out.png", {"--name", "Ann", "--birth", "1990-02-28", "--start", "1600-01-01"})
                                   << "omq: '1600-01-01' is not a valid date.";
    // The text has no blank between the two sentences, and the comparison is exact, so it has to
    // stay that way here for as long as the program prints it so.
    QTest::newRow("birth after start")
        << exportTo("old.png", {"--name", "Ann", "--birth", "2024-05-06", "--start", "2024-05-01"})
        << "omq: The date of your birthday cannot be higher than the starting date!Please enter a new date!";
    QTest::newRow("remind with a chart file") << QStringList{"--remind", "chart.omq"}
                                              << "omq: --remind takes no chart files and no other options.";
    // The chart and the export are valid in themselves; --remind must win and be the one reported.
    QTest::newRow("remind with export") << exportTo("out.png", ann + QStringList{"--remind"})
                                        << "omq: --remind takes no chart files and no other options.";
    // Every mistake in one line, also where the arguments hold line breaks
    // or a terminal's escape codes: they are shown, not obeyed.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "omq: Unknown option 'bogus'. Try 'omq --help'.";
    QTest::newRow("missing value") << QStringList{"--export"} << "omq: Missing value after '--export'. Try 'omq --help'.";
    QTest::newRow("unknown option with a line break")
        << QStringList{"--bo\ngus\x1b[2J"} << "omq: Unknown option 'bo\\ngus\\x1b[2J'. Try 'omq --help'.";
    QTest::newRow("date with a line break")
        << exportTo("out.png", {"--name", "Ann", "--birth", "1990\n-01-01", "--start", "2024-05-01"})
        << "omq: '1990\\n-01-01' is not a valid date.";
    QTest::newRow("size with escape codes") << exportTo("out.png", ann + QStringList{"--size", "\x1b]0;owned\x07"})
                                            << size.arg("\\x1b]0;owned\\x07");
    QTest::newRow("file name with control characters")
        << exportTo("out.png", {"new\r\tline.omq"}) << "omq: new\\r\\tline.omq: File not found.";
    // The bytes C2 9B are UTF-8 for U+009B, a single character that some terminals take as the
    // start of an escape code. The literal is split because a hexadecimal escape runs on through
    // following digits: without the gap, 31 would become part of it.
    QTest::newRow("output name with a C1 control")
        << exportTo(QString::fromUtf8("out\xc2\x9b" "31m"), ann)
        << "omq: 'out\\u009b31m' has no picture type: end its name in .png, .svg or .pdf.";

    // The calendar file: the same dates and files, its own months and time.
    const QStringList annBorn{"--name", "Ann", "--birth", "1990-02-28"};
    const auto calendar = [](const QString &out, const QStringList &more) { return QStringList{"--calendar", out} + more; };
    const QString months = "omq: '%1' is not a valid number of months: give a whole number from 1 to 1200.";
    // Both sides of the range from 1 to 1200, then a word, a fraction and the empty string.
    for (const char *bad : {"0", "1201", "-1", "twelve", "1.5", ""})
        QTest::addRow("calendar, months '%s'", bad) << calendar("out.ics", annBorn + QStringList{"--months", bad})
                                                    << months.arg(bad);
    QTest::newRow("calendar, months with escape codes")
        << calendar("out.ics", annBorn + QStringList{"--months", "\x1b[2J3"}) << months.arg("\\x1b[2J3");
    const QString time = "omq: '%1' is not a valid time: give hours and minutes as HH:MM, from 00:00 to 23:59.";
    // The first two are out of range by hour and by minute. The others have the wrong form: a full
    // stop, no minutes, seconds added, or a suffix.
    for (const char *bad : {"24:00", "9:60", "9.30", "9", "09:00:00", "9am"})
        QTest::addRow("calendar, alarm '%s'", bad) << calendar("out.ics", annBorn + QStringList{"--alarm", bad})
                                                   << time.arg(bad);
    QTest::newRow("calendar, alarm with a line break")
        << calendar("out.ics", annBorn + QStringList{"--alarm", "09:\n00"}) << time.arg("09:\\n00");
    QTest::newRow("calendar, bad months keep an earlier file")
        << calendar("old.png", annBorn + QStringList{"--months", "0"}) << months.arg("0");
    QTest::newRow("calendar, no chart") << calendar("out.ics", {})
                                        << "omq: --calendar needs a chart file, or --name and --birth.";
    QTest::newRow("calendar, no birth date") << calendar("out.ics", {"--name", "Ann", "--start", "2024-05-01"})
                                             << "omq: --calendar needs a chart file, or --name and --birth.";
    QTest::newRow("calendar, chart file and name")
        << calendar("out.ics", annBorn + QStringList{"chart.omq"})
        << "omq: --calendar covers one chart: give one chart file, or --name and --birth with an optional --start.";
    // --start goes with --name and --birth. A chart file brings its own starting date, so the two
    // together are refused.
    QTest::newRow("calendar, chart file and start")
        << calendar("out.ics", {"--start", "2024-05-01", "chart.omq"})
        << "omq: --calendar covers one chart: give one chart file, or --name and --birth with an optional --start.";
    QTest::newRow("calendar, two chart files")
        << calendar("out.ics", {"chart.omq", "chart.omq"})
        << "omq: --calendar covers one chart: give one chart file, or --name and --birth with an optional --start.";
    QTest::newRow("calendar, missing chart file") << calendar("out.ics", {"missing.omq"})
                                                  << "omq: missing.omq: File not found.";
    QTest::newRow("calendar, chart file with a bad date") << calendar("out.ics", {"bad.omq"})
                                                          << "omq: bad.omq: 'bad' is not a valid date.";
    // Both dates in early.omq parse, so the message is about the range of years and does not name
    // the file, unlike the one for bad.omq above.
    QTest::newRow("calendar, chart from before 1601") << calendar("out.ics", {"early.omq"})
                                                      << "omq: The days must lie within the years 1601 to 9999.";
    QTest::newRow("calendar, birth in 1600")
        << calendar("out.ics", {"--name", "Ann", "--birth", "1600-12-31", "--start", "2024-05-01"})
        << "omq: '1600-12-31' is not a valid date.";
    QTest::newRow("calendar, start not yyyy-mm-dd")
        << calendar("out.ics", annBorn + QStringList{"--start", "5/1/2024"}) << "omq: '5/1/2024' is not a valid date.";
    QTest::newRow("calendar, birth after start")
        << calendar("old.png", {"--name", "Ann", "--birth", "2024-05-06", "--start", "2024-05-01"})
        << "omq: The date of your birthday cannot be higher than the starting date!Please enter a new date!";
    // No --start is given, yet the birth is still checked against a starting date, and the last
    // day of the range lies after it.
    QTest::newRow("calendar, born in the future")
        << calendar("out.ics", {"--name", "Ann", "--birth", "9999-12-31"})
        << "omq: The date of your birthday cannot be higher than the starting date!Please enter a new date!";
    QTest::newRow("calendar, missing folder") << calendar("nofolder/out.ics", annBorn)
                                              << "omq: nofolder/out.ics: Invalid filename.";
    QTest::newRow("calendar, a folder as the output") << calendar("folder", annBorn) << "omq: folder: File access denied.";
    QTest::newRow("calendar, output name with control characters")
        << calendar("nofolder\r/out.ics", annBorn) << "omq: nofolder\\r/out.ics: Invalid filename.";
    QTest::newRow("calendar, no file name") << QStringList{"--calendar"}
                                            << "omq: Missing value after '--calendar'. Try 'omq --help'.";
    QTest::newRow("months without calendar") << QStringList{"--months", "3", "chart.omq"}
                                             << "omq: --months works only with --calendar.";
    QTest::newRow("alarm without calendar") << (QStringList{"--alarm", "09:00"} + ann)
                                            << "omq: --alarm works only with --calendar.";
    QTest::newRow("months with export") << exportTo("out.png", ann + QStringList{"--months", "3"})
                                        << "omq: --months works only with --calendar.";
    QTest::newRow("scale with calendar") << calendar("out.ics", annBorn + QStringList{"--scale", "2"})
                                         << "omq: --scale works only with --export.";
    QTest::newRow("size with calendar") << calendar("out.ics", annBorn + QStringList{"--size", "100x100"})
                                        << "omq: --size works only with --export.";
    // Both halves are valid, so neither file may be written before the clash is found.
    QTest::newRow("export and calendar") << (exportTo("out.png", ann) + QStringList{"--calendar", "out.ics"})
                                         << "omq: --export and --calendar cannot be given together.";
}

void TestCommandLine::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const QString folder = env_->folder.path();
    // The same files are laid out for every row, so a row may name any of them. count.omq is sound
    // up to its last line, and folder.png is a folder whose name has a valid picture ending, which
    // gets it past the check of the type.
    writeBytes(env_->folder.filePath("chart.omq"), kChartFile);
    writeBytes(env_->folder.filePath("bad.omq"), "Bob\r\nbad\r\n");
    writeBytes(env_->folder.filePath("count.omq"), "Bob\r\n1/16/1969\r\n5/1/2024\r\n12x\r\n");
    writeBytes(env_->folder.filePath("early.omq"), "Bob\r\n1/16/1500\r\n5/1/1550\r\n12345\r\n");
    writeBytes(env_->folder.filePath("old.png"), "earlier");
    QDir(folder).mkdir("folder");
    QDir(folder).mkdir("folder.png");
    // Taken after the files are in place and before the run, so that any file added or removed by
    // the program shows in the comparison below.
    const QStringList before = everything(folder);
    const Outcome o = runOmq(arguments, folder);
    // One line on stderr, nothing on stdout, status 1, no file touched.
    QCOMPARE(o.err, error + "\n");
    QCOMPARE(o.out, QString());
    QCOMPARE(o.status, 1);
    QCOMPARE(everything(folder), before);
    // Checked for each row, though only some aim at old.png; the listing above would not notice a
    // file whose content alone had changed.
    QCOMPARE(fileBytes(env_->folder.filePath("old.png")), QByteArray("earlier"));
}

void TestCommandLine::unwritablePlaces()
{
    // Root is needed to mount, and as root the permission bits of a folder would not stop the
    // program from writing, so a real read-only mount has to do it.
    if (::geteuid() != 0)
        QSKIP("needs root to mount a full and a read-only place");
    const QStringList ann{"--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"};
    MountedFolder ro{env_->folder.filePath("ro")};
    // Has to be written before the folder turns read-only; afterwards the test could not create it
    // either.
    writeBytes(ro.path + "/old.png", "earlier");
    if (!ro.makeReadOnly())
        QSKIP("this machine refuses mounts");
    // One name that does not exist yet and one that does: creating and replacing must fail with
    // the same message.
    for (const char *name : {"new.png", "old.png"}) {
        const Outcome o = runOmq(QStringList{"--export", QString("ro/") + name} + ann, env_->folder.path());
        QCOMPARE(o.err, QString("omq: ro/%1: File access denied.\n").arg(name));
        QCOMPARE(o.status, 1);
    }
    QCOMPARE(everything(ro.path), QStringList{"old.png"});
    QCOMPARE(fileBytes(ro.path + "/old.png"), QByteArray("earlier"));

    MountedFolder small{env_->folder.filePath("small")};
    if (!small.makeSmall(64))
        QSKIP("this machine refuses mounts");
    // Fills the mount before the run, leaving the file 'filler' that the listing below expects to
    // find alone. A partly written chart.pdf would appear beside it.
    small.fillUp();
    const Outcome o = runOmq(QStringList{"--export", "small/chart.pdf", "--size", "16384x16384"} + ann, env_->folder.path());
    // The same error number as for the full device in failsPartWay_data(), reached here through
    // the PDF output and a real file system instead of a PNG and /dev/full.
    QCOMPARE(o.err, QString("omq: small/chart.pdf: I/O error 112.\n"));
    QCOMPARE(o.status, 1);
    QCOMPARE(everything(small.path), QStringList{"filler"});
}

void TestCommandLine::failsPartWay_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("limit"); // prlimit's options
    QTest::addColumn<QString>("error");
    // The file grows past what the process may write, bands after the first.
    QTest::newRow("file size limit") << "out.png" << QStringList{"--fsize=65536"} << "omq: out.png: I/O error 27.\n";
    // A device that takes nothing.
    QTest::newRow("full device") << "full.png" << QStringList() << "omq: full.png: I/O error 112.\n";
}

// Writing stops part way through a picture written in bands: the earlier
// file stays as it was, and nothing else is left behind.
void TestCommandLine::failsPartWay()
{
    QFETCH(QString, out);
    QFETCH(QStringList, limit);
    QFETCH(QString, error);
    if (QStandardPaths::findExecutable("prlimit").isEmpty())
        QSKIP("prlimit is missing");
    // In the file size row this is the file to be replaced. In the row with the full device it is
    // a bystander that must not change either.
    writeBytes(env_->folder.filePath("out.png"), "earlier");
    // Writes to /dev/full fail for lack of space. The link gives the device a name with a .png
    // ending, which the program needs in order to choose the picture type.
    QVERIFY(QFile::link("/dev/full", env_->folder.filePath("full.png")));
    // runOmq() cannot serve here because the program is started through sh and prlimit. After the
    // script, 'sh' becomes $0 and the rest becomes "$@", which exec runs in place of the shell, so
    // the exit code and stderr read below are the program's own.
    QProcess p;
    p.setProcessEnvironment(headless());
    p.setWorkingDirectory(env_->folder.path());
    // Past the limit the kernel stops the process unless it ignores the
    // signal, which an exec keeps ignored.
    p.start("sh", QStringList{"-c", "trap '' XFSZ; exec \"$@\"", "sh", "prlimit"} + limit
                      + QStringList{OMQ_PROGRAM, "--export", out, "--size", "4000x4000", "--name", "Ann", "--birth",
                                    "1990-02-28", "--start", "2024-05-01"});
    QVERIFY(p.waitForFinished(120000));
    // A process ended by the signal would be reported as a crash, so this also shows that the trap
    // took effect.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), error);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(fileBytes(env_->folder.filePath("out.png")), QByteArray("earlier"));
    // The link must still be listed, and no temporary file may have been added.
    QCOMPARE(everything(env_->folder.path()), QStringList({"full.png", "out.png"}));
}

void TestCommandLine::withoutThePrintModule_data()
{
    QTest::addColumn<QByteArray>("beside"); // what lies beside the program as its module, if anything
    // A null array stands for no file at all, and the test tells it apart with isNull(). An empty
    // but non-null array would put an empty file beside the program.
    QTest::newRow("nothing beside the program") << QByteArray();
    QTest::newRow("a file that is no module") << QByteArray("not a module");
}

// A copy of the program without its module: PNG pictures need no more, an
// SVG picture is refused in one line that names the file it could not load
// (the installed one when there was none beside it), and the earlier file
// stays as it was.
void TestCommandLine::withoutThePrintModule()
{
    QFETCH(QByteArray, beside);
    // The installed module is the fallback when none lies beside the program. Where it exists the
    // copy could load it, and the refusal expected below would not come.
    if (QFileInfo::exists(omq::installedPrintModule()))
        QSKIP("the module is installed here");
    const QString program = env_->folder.filePath("omq");
    // QFile::copy() carries the permissions over, so the copy can be executed.
    QVERIFY(QFile::copy(OMQ_PROGRAM, program));
    QStringList files{"chart.png", "chart.svg", "omq"};
    // The message names the installed path when nothing lies beside the program, and the file
    // beside it when there is one, even if that file cannot be loaded.
    QString named = omq::installedPrintModule();
    if (!beside.isNull()) {
        named = env_->folder.filePath("omq-print.so");
        writeBytes(named, beside);
        files << "omq-print.so";
    }
    writeBytes(env_->folder.filePath("chart.svg"), "earlier");
    const QStringList chart{"--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"};
    QProcess p;
    p.setProcessEnvironment(headless());
    p.setWorkingDirectory(env_->folder.path());
    // The PNG export comes first and must stay silent: with the module missing or broken it may
    // not even warn.
    p.start(program, QStringList{"--export", "chart.png"} + chart);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    // The same QProcess is started again, which is possible because the first run has finished.
    // Its stderr and exit code had to be read before this, as a new start clears them.
    p.start(program, QStringList{"--export", "chart.svg"} + chart);
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()),
             QString("omq: '%1' cannot be loaded: printing and SVG pictures need it.\n").arg(named));
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(fileBytes(env_->folder.filePath("chart.svg")), QByteArray("earlier"));
    // omq-print.so was appended at the end, and everything() returns names in sorted order, so the
    // expected list is sorted as well. chart.png is in it from the start because the first run
    // must have made it.
    files.sort();
    QCOMPARE(everything(env_->folder.path()), files);
}

void TestCommandLine::boundedMemory_data()
{
    QTest::addColumn<QStringList>("size");
    // The size of the finished file, that is, after scaling: 10922 x 1.5 is 16383 and 4096 x 4 is
    // 16384, both within the limit of 16384 a side, and 21 x 4 is 84.
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("16384 x 16384") << QStringList{"--size", "16384x16384"} << QSize(16384, 16384);
    QTest::newRow("12000 x 12000") << QStringList{"--size", "12000x12000"} << QSize(12000, 12000);
    QTest::newRow("10922 x 10922 at 1.5") << QStringList{"--size", "10922x10922", "--scale", "1.5"} << QSize(16383, 16383);
    QTest::newRow("4096 x 21 at 4") << QStringList{"--size", "4096x21", "--scale", "4"} << QSize(16384, 84);
}

// Pictures of every size a user may ask for in a gibibyte of address
// space, which a whole picture of the largest size alone would fill.
void TestCommandLine::boundedMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer needs more address space than the limit gives");
#endif
    QFETCH(QStringList, size);
    QFETCH(QSize, pixels);
    if (QStandardPaths::findExecutable("prlimit").isEmpty())
        QSKIP("prlimit is missing");
    QProcess p;
    p.setProcessEnvironment(headless());
    p.setWorkingDirectory(env_->folder.path());
    // 1073741824 bytes are 1024 x 1024 x 1024. A picture of 16384 x 16384 pixels at 4 bytes each
    // takes exactly that much, before counting the program and its libraries, so it has to be
    // drawn and written in parts.
    p.start("prlimit", QStringList{"--as=1073741824", OMQ_PROGRAM, "--export", "big.png"} + size
                           + QStringList{"--name", "Ann", "--birth", "1990-02-28", "--start", "2024-05-01"});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
    QCOMPARE(p.exitCode(), 0);
    // Read whole, a row at a time into a small picture: every chunk's and
    // the rows' checksums hold, and the chart is there.
    QImageReader reader(env_->folder.filePath("big.png"));
    QCOMPARE(reader.size(), pixels);
    // Scales while reading, so the test itself need not hold the full picture. The proportions do
    // not matter here, as nothing but success and the presence of a drawing is checked.
    reader.setScaledSize(QSize(256, 256));
    const QImage small = reader.read();
    QVERIFY2(!small.isNull(), qPrintable(reader.errorString()));
    // A picture left entirely white would also decode without error, so something other than white
    // must be found.
    QVERIFY(!nonWhiteBounds(small).isEmpty());
    QCOMPARE(everything(env_->folder.path()), QStringList{"big.png"});
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after the class, for the program to link.
QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"

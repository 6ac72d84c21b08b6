/*
 * Turns the arguments into a CommandLine that either holds its answer already (done, with text,
 * stream and status) or says what to run: reminders, an export, a calendar or the files to open.
 * The parser first splits the arguments, then help, version and reminders are answered in that
 * order, and of the remaining options the first misplaced one ends the reading. Only which options
 * may stand together is checked here; their values stay as typed, for RunExport and RunCalendar to
 * parse.
 */
#include "CommandLine.h"

#include "Locale.h"
#include "bytetext.h"
#include "errors.h"
#include "planning.h"

#include <QCommandLineParser>

namespace omq {

namespace {
constexpr const char *kVersion = "2.0";

// Lists the options from the same objects the parser is given, so names and descriptions cannot
// drift apart. The usage lines and the paragraphs after the list are written by hand: a new option
// needs its line there too.
QString usage(const QList<QCommandLineOption> &options, const QCommandLineOption &remind)
{
    // QCommandLineParser's own help wants an application object; this is
    // read before there is one.
    QString text = QStringLiteral("Usage: omq [options] [chart files…]\n"
                                  "       omq --export OUT [--size WxH] [--scale F] [--days N] [--cycles LIST]\n"
                                  "                        CHART.omq\n"
                                  "       omq --export OUT [--size WxH] [--scale F] [--days N] [--cycles LIST]\n"
                                  "                        --name NAME --birth DATE --start DATE\n"
                                  "       omq --calendar OUT.ics [--months N] [--alarm HH:MM] CHART.omq\n"
                                  "       omq --calendar OUT.ics [--months N] [--alarm HH:MM] --name NAME --birth DATE\n"
                                  "                              [--start DATE]\n"
                                  "       omq --remind\n\n%1\n\n")
                       .arg(QString::fromUtf8(msg::AppTitle) + QStringLiteral(": draws biorhythm charts."));
    text += QStringLiteral("Arguments:\n  chart files…    .omq chart files to open, each in a chart window;\n"
                           "                  with --export, the one chart to draw; with --calendar,\n"
                           "                  the one chart to plan\n\n");
    text += QStringLiteral("Options:\n");
    for (const QCommandLineOption &option : options + QList<QCommandLineOption>{remind}) {
        QString names;
        // A one-letter name gets one dash, a longer one two, with a comma before each name but the
        // first: h and help give "-h, --help".
        for (const QString &name : option.names())
            names += (names.isEmpty() ? "" : ", ") + QString(name.size() == 1 ? "-" : "--") + name;
        if (!option.valueName().isEmpty())
            names += " <" + option.valueName() + ">";
        // One call fills both places, so a % in a description is not taken for a place to fill.
        text += QStringLiteral("  %1\n      %2\n").arg(names, option.description());
    }
    // The defaults are spelled out here and in the option descriptions, not taken from the
    // constants: a change of kDefaultSpan or CycleSet::primary() has to be repeated in both.
    text += QStringLiteral("\nWith --export the chart is drawn into OUT without a window or a display,\n"
                           "as a chart window of that size shows it, and the program ends: status 0\n"
                           "when OUT was written, 1 with a message otherwise (OUT is then left as it\n"
                           "was). With --scale F a .png is what a screen of F times the density\n"
                           "shows: F times the pixels each way, the labels and curves drawn as sharp\n"
                           "as that screen draws them. Examples:\n"
                           "  omq --export ann.png --size 800x360 --name Ann --birth 1990-02-28 --start 2024-05-01\n"
                           "  omq --export ann.png --size 960x540 --scale 2 ann.omq\n"
                           "  omq --export year.png --size 1920x1080 --days 365 --cycles physical,passion ann.omq\n"
                           "Without --days and --cycles it draws the 30 days and the three primary\n"
                           "cycles, whatever the chart windows show.\n");
    text += QStringLiteral("\nWith --calendar the chart's critical days, peaks and lows and the days all\n"
                           "three cycles are high or low, over the months from its first day, go into\n"
                           "OUT as an iCalendar file (RFC 5545) that calendar programs import; a later\n"
                           "export imported again replaces these events instead of doubling them.\n"
                           "Without a display, status 0 when OUT was written, 1 with a message\n"
                           "otherwise (OUT is then left as it was). Example:\n"
                           "  omq --calendar ann.ics --months 6 --alarm 08:30 --name Ann --birth 1990-02-28\n");
    // These statuses are RunRemind's: one unreadable chart file makes it end with 1 even when the
    // other notifications went out.
    text += QStringLiteral("\nWith --remind the program sends one desktop notification for each person of\n"
                           "its reminder list (Remind Me in a chart's menu) who has a critical day today\n"
                           "or tomorrow, and ends, without a window or a display. It says nothing and\n"
                           "ends with status 0 when nobody has one. A chart file of the list that cannot\n"
                           "be read is named in a line on stderr and the others are still reminded; no\n"
                           "notification service on the session bus is a line too. Either ends with\n"
                           "status 1. While the list holds anyone, the program keeps an autostart entry\n"
                           "that runs omq --remind at login.\n");
    text += QStringLiteral("\nThe last name and birth date entered are remembered in omq.ini, in the\n"
                           "folder the program runs in (it follows the folder of the last chart file\n"
                           "opened or saved).\n");
    return text;
}
} // namespace

CommandLine parseCommandLine(int argc, char **argv)
{
    CommandLine result;
    // argv[0] has to stay in the list: QCommandLineParser::parse skips the first entry as the
    // program's name, so without it the first real argument would be lost.
    QStringList arguments;
    // Kept as the bytes the system gave, so that every file name opens.
    for (int i = 0; i < argc; ++i)
        arguments.append(fromBytes(argv[i]));

    QCommandLineParser parser;
    // Makes -export mean --export. By default the parser takes a single dash as a run of
    // one-letter options and would read -help as h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"}, QStringLiteral("Shows this help and exits."));
    const QCommandLineOption version(QStringList{"v", "version"}, QStringLiteral("Shows the program's version and exits."));
    const QCommandLineOption exportTo(
        "export",
        QStringLiteral("Draws the chart into OUT, a .png picture, an .svg drawing or a .pdf document, and exits."),
        "OUT");
    const QCommandLineOption size("size",
                                  QStringLiteral("With --export: the chart's size in pixels (points for .svg and .pdf), "
                                                 "from 21x1 to 16384x16384; 414x184 if not given."),
                                  "WxH");
    const QCommandLineOption scale("scale",
                                   QStringLiteral("With --export to a .png: the picture's device pixel ratio, from 1 to 4 "
                                                  "(such as 2 or 1.5), F times the size's pixels; 1 if not given."),
                                   "F");
    const QCommandLineOption days("days",
                                  QStringLiteral("With --export: the days the chart shows, 7, 14, 30, 60, 90, 180 or 365; "
                                                 "30 if not given."),
                                  "N");
    const QCommandLineOption cycles(
        "cycles",
        QStringLiteral("With --export: the cycles drawn, a comma-separated list of physical, emotional, intellectual, "
                       "intuitive, aesthetic, awareness, spiritual, passion, mastery and wisdom; the first three if "
                       "not given."),
        "LIST");
    const QCommandLineOption name("name", QStringLiteral("With --export or --calendar: the person's name, instead of a chart file."),
                                  "NAME");
    const QCommandLineOption birth("birth", QStringLiteral("With --export or --calendar: the date of birth, as yyyy-mm-dd."), "DATE");
    // The modes differ when this is missing: exportChart refuses a name without a start date,
    // personOf takes today().
    const QCommandLineOption start("start", QStringLiteral("With --export: the chart's first day, as yyyy-mm-dd; with --calendar: "
                                                  "the first of the days ahead, today if not given."),
                                   "DATE");
    // The calendar file.
    const QCommandLineOption calendarTo(
        "calendar",
        QStringLiteral("Writes the chart's days ahead into OUT, an iCalendar file, and exits."), "OUT");
    const QCommandLineOption months(
        "months", QStringLiteral("With --calendar: the months ahead the file covers, from 1 to 1200; 12 if not given."),
        "N");
    const QCommandLineOption alarm(
        "alarm", QStringLiteral("With --calendar: a reminder at this time of each event's day, as HH:MM."), "HH:MM");
    // Serves twice: the parser learns these options from it, and usage prints them in this order.
    // An option left out would be refused as unknown when typed.
    const QList<QCommandLineOption> options{help, version, exportTo, size, scale, days, cycles,
                                            name, birth, start, calendarTo, months, alarm};
    parser.addOptions(options);

    // Reminders at login: a mode of its own.
    const QCommandLineOption remind(
        "remind", QStringLiteral("Notifies of the critical days today and tomorrow of everyone in the reminder list, "
                                 "and exits."));
    parser.addOption(remind);

    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Chart files to open."),
                                 QStringLiteral("[chart files…]"));

    // False for an unknown option or a missing value, among others. This comes before the help
    // test, so "omq --help --nosuch" ends with status 1 and no help text.
    if (!parser.parse(arguments)) {
        result.done = true;
        result.status = 1;
        result.toStderr = true;
        // One line, whatever the argument held.
        result.output = QStringLiteral("omq: %1 Try 'omq --help'.\n")
                            .arg(fromBytes(escapedControls(toBytes(parser.errorText()))));
        return result;
    }
    // Answered before the checks on combinations, so "omq --help --months 6" is no mistake, and
    // "omq --help --version" prints only the help. status stays 0 and toStderr false.
    if (parser.isSet(help)) {
        result.done = true;
        result.output = usage(options, remind);
        return result;
    }
    if (parser.isSet(version)) {
        result.done = true;
        result.output = QString::fromUtf8(msg::AppTitle) + QStringLiteral(" %1\n").arg(kVersion);
        return result;
    }
    if (parser.isSet(remind)) {
        // Everything else on the line is a mistake: the autostart entry
        // gives --remind alone.
        result.remind = true;
        // An option typed twice is listed twice; without the repeats "omq --remind --remind"
        // counts as one name and is accepted.
        QStringList given = parser.optionNames();
        given.removeDuplicates();
        // A second name, as in "omq --remind --days 7", or a file name is refused. remind stays
        // true beside done, so done has to be looked at first.
        if (given.size() > 1 || !parser.positionalArguments().isEmpty()) {
            result.done = true;
            result.status = 1;
            result.toStderr = true;
            result.output = QStringLiteral("omq: %1\n").arg(QString::fromStdString(withPeriod(msg::RemindAlone)));
        }
        return result;
    }
    // What is left without the options and their values. Their number is not limited here, as
    // plain opening takes several; exportChart and personOf refuse more than one.
    result.files = parser.positionalArguments();
    // Keeps an option not given (unset) apart from one given an empty value (an empty string). Of
    // a repeated option the last value counts: "--days 7 --days 30" yields 30.
    const auto take = [&parser](const QCommandLineOption &option) {
        return parser.isSet(option) ? std::optional<QString>(parser.value(option)) : std::nullopt;
    };
    result.exportTo = take(exportTo);
    result.size = take(size);
    result.scale = take(scale);
    result.days = take(days);
    result.cycles = take(cycles);
    result.name = take(name);
    result.birth = take(birth);
    result.start = take(start);
    // Makes result an answer and returns a copy, so that a check can end with "return
    // refuse(...)". Fields already taken over stay filled in beside done.
    const auto refuse = [&result](const std::string &message) {
        result.done = true;
        result.status = 1;
        result.toStderr = true;
        result.output = QStringLiteral("omq: %1\n").arg(QString::fromStdString(withPeriod(message)));
        return result;
    };
    const auto nameOf = [](const QCommandLineOption *option) { return "--" + option->names().constFirst().toStdString(); };

    // The calendar file.
    result.calendarTo = take(calendarTo);
    result.months = take(months);
    result.alarm = take(alarm);
    if (result.exportTo && result.calendarTo)
        return refuse(msg::ExportOrCalendar);
    // Refused next to --export as well as alone: "omq --export a.png --alarm 08:30" is told about
    // --alarm. When both are misplaced, the message names --months, the first in the list.
    for (const QCommandLineOption *option : {&months, &alarm})
        if (!result.calendarTo && parser.isSet(*option))
            return refuse(formatMessage(msg::OptionNeedsCalendar, nameOf(option)));
    // Only --calendar matters here; a line with neither mode is dealt with below. "--calendar
    // a.ics --size 800x360" stops at --size.
    for (const QCommandLineOption *option : {&size, &scale, &days, &cycles})
        if (result.calendarTo && parser.isSet(*option))
            return refuse(formatMessage(msg::OptionNeedsExport, nameOf(option)));

    // With neither mode only chart files may be given. --months and --alarm were refused above, so
    // this list covers the rest: "omq --name Ann" is told about --name.
    if (!result.exportTo && !result.calendarTo) {
        for (const QCommandLineOption *option : {&size, &scale, &days, &cycles, &name, &birth, &start})
            if (parser.isSet(*option))
                return refuse(formatMessage(msg::OptionNeedsExport, nameOf(option)));
    }
    // Still open here is whether a chart is named at all and whether the values can be read: "omq
    // --export a.png" passes, and exportChart then refuses it.
    return result;
}

} // namespace omq

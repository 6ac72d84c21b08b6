#include "CommandLine.h"

#include "Locale.h"
#include "bytetext.h"
#include "errors.h"

#include <QCommandLineParser>

namespace omq {

namespace {
constexpr const char *kVersion = "2.0";

QString usage(const QList<QCommandLineOption> &options, const QCommandLineOption &remind)
{
    // QCommandLineParser's own help wants an application object; this is
    // read before there is one.
    QString text = QStringLiteral("Usage: omq [options] [chart files…]\n"
                                  "       omq --export OUT [--size WxH] CHART.omq\n"
                                  "       omq --export OUT [--size WxH] --name NAME --birth DATE --start DATE\n"
                                  "       omq --remind\n\n%1\n\n")
                       .arg(QString::fromUtf8(msg::AppTitle) + QStringLiteral(": draws biorhythm charts."));
    text += QStringLiteral("Arguments:\n  chart files…    .omq chart files to open, each in a chart window;\n"
                           "                  with --export, the one chart to draw\n\n");
    text += QStringLiteral("Options:\n");
    for (const QCommandLineOption &option : options + QList<QCommandLineOption>{remind}) {
        QString names;
        for (const QString &name : option.names())
            names += (names.isEmpty() ? "" : ", ") + QString(name.size() == 1 ? "-" : "--") + name;
        if (!option.valueName().isEmpty())
            names += " <" + option.valueName() + ">";
        text += QStringLiteral("  %1\n      %2\n").arg(names, option.description());
    }
    text += QStringLiteral("\nWith --export the chart is drawn into OUT without a window or a display,\n"
                           "as a chart window of that size shows it, and the program ends: status 0\n"
                           "when OUT was written, 1 with a message otherwise (OUT is then left as it\n"
                           "was). Example:\n"
                           "  omq --export ann.png --size 800x360 --name Ann --birth 1990-02-28 --start 2024-05-01\n");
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
    QStringList arguments;
    // Kept as the bytes the system gave, so that every file name opens.
    for (int i = 0; i < argc; ++i)
        arguments.append(fromBytes(argv[i]));

    QCommandLineParser parser;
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
    const QCommandLineOption name("name", QStringLiteral("With --export: the person's name, instead of a chart file."),
                                  "NAME");
    const QCommandLineOption birth("birth", QStringLiteral("With --export: the date of birth, as yyyy-mm-dd."), "DATE");
    const QCommandLineOption start("start", QStringLiteral("With --export: the chart's first day, as yyyy-mm-dd."),
                                   "DATE");
    const QList<QCommandLineOption> options{help, version, exportTo, size, name, birth, start};
    parser.addOptions(options);

    // Reminders at login: a mode of its own.
    const QCommandLineOption remind(
        "remind", QStringLiteral("Notifies of the critical days today and tomorrow of everyone in the reminder list, "
                                 "and exits."));
    parser.addOption(remind);

    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Chart files to open."),
                                 QStringLiteral("[chart files…]"));

    if (!parser.parse(arguments)) {
        result.done = true;
        result.status = 1;
        result.toStderr = true;
        // One line, whatever the argument held.
        result.output = QStringLiteral("omq: %1 Try 'omq --help'.\n")
                            .arg(fromBytes(escapedControls(toBytes(parser.errorText()))));
        return result;
    }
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
        QStringList given = parser.optionNames();
        given.removeDuplicates();
        if (given.size() > 1 || !parser.positionalArguments().isEmpty()) {
            result.done = true;
            result.status = 1;
            result.toStderr = true;
            result.output = QStringLiteral("omq: %1\n").arg(QString::fromStdString(withPeriod(msg::RemindAlone)));
        }
        return result;
    }
    result.files = parser.positionalArguments();
    const auto take = [&parser](const QCommandLineOption &option) {
        return parser.isSet(option) ? std::optional<QString>(parser.value(option)) : std::nullopt;
    };
    result.exportTo = take(exportTo);
    result.size = take(size);
    result.name = take(name);
    result.birth = take(birth);
    result.start = take(start);
    if (!result.exportTo) {
        for (const QCommandLineOption *option : {&size, &name, &birth, &start}) {
            if (!parser.isSet(*option))
                continue;
            result.done = true;
            result.status = 1;
            result.toStderr = true;
            result.output = QStringLiteral("omq: %1\n").arg(QString::fromStdString(withPeriod(
                formatMessage(msg::OptionNeedsExport, "--" + option->names().constFirst().toStdString()))));
            return result;
        }
    }
    return result;
}

} // namespace omq

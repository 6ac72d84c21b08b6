#include "CommandLine.h"

#include "Locale.h"
#include "errors.h"

#include <QCommandLineParser>

namespace omq {

namespace {
constexpr const char *kVersion = "2.0";

QString usage(const QList<QCommandLineOption> &options)
{
    // QCommandLineParser's own help wants an application object; this is
    // read before there is one.
    QString text = QStringLiteral("Usage: omq [options] [chart files…]\n\n%1\n\n")
                       .arg(QString::fromUtf8(msg::AppTitle) + QStringLiteral(": draws biorhythm charts."));
    text += QStringLiteral("Arguments:\n  chart files…    .omq chart files to open, each in a chart window\n\n");
    text += QStringLiteral("Options:\n");
    for (const QCommandLineOption &option : options) {
        QString names;
        for (const QString &name : option.names())
            names += (names.isEmpty() ? "" : ", ") + QString(name.size() == 1 ? "-" : "--") + name;
        if (!option.valueName().isEmpty())
            names += " <" + option.valueName() + ">";
        text += QStringLiteral("  %1\n      %2\n").arg(names, option.description());
    }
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
    const QList<QCommandLineOption> options{help, version};
    parser.addOptions(options);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Chart files to open."),
                                 QStringLiteral("[chart files…]"));

    if (!parser.parse(arguments)) {
        result.done = true;
        result.status = 1;
        result.toStderr = true;
        result.output = QStringLiteral("omq: %1\nTry 'omq --help'.\n").arg(parser.errorText());
        return result;
    }
    if (parser.isSet(help)) {
        result.done = true;
        result.output = usage(options);
        return result;
    }
    if (parser.isSet(version)) {
        result.done = true;
        result.output = QString::fromUtf8(msg::AppTitle) + QStringLiteral(" %1\n").arg(kVersion);
        return result;
    }
    result.files = parser.positionalArguments();
    return result;
}

} // namespace omq

#pragma once
// The program's command line, read before any window or display exists.
#include <QString>
#include <QStringList>

#include <optional>

namespace omq {

struct CommandLine {
    // Chart files to open, as the system named them (see toPath); with
    // --export, the chart to draw; with --calendar, the chart to plan.
    QStringList files;
    // --export and what goes with it, as typed; unset when not given.
    std::optional<QString> exportTo;
    std::optional<QString> size;
    std::optional<QString> scale;
    std::optional<QString> days;
    std::optional<QString> cycles;
    std::optional<QString> name;
    std::optional<QString> birth;
    std::optional<QString> start;
    // --calendar and what only goes with it, as typed; --name, --birth and
    // --start serve it as well.
    std::optional<QString> calendarTo;
    std::optional<QString> months;
    std::optional<QString> alarm;
    // --remind: notify of the reminder list's critical days, then end.
    bool remind = false;
    // Set when the command line is answered without starting the program
    // (--help, --version, a mistake): what to print, where, and the status.
    bool done = false;
    int status = 0;
    QString output;
    bool toStderr = false;
};

// Reads the arguments the system gave the program (argv[0] included).
CommandLine parseCommandLine(int argc, char **argv);

} // namespace omq

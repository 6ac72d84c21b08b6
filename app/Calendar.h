#pragma once
// Writing a person's days ahead as an iCalendar file from the command line,
// with no display.

namespace omq {

struct CommandLine;

// Writes the events of the chart that the command line names (a chart file,
// or a name, a birth date and a start date, today by default) over the
// months given with --months (12 by default) from its start into the file
// given with --calendar, with a reminder at --alarm's time of each event's
// day if given. Builds its own application object, which needs no platform.
// Returns 0 once the file is written; otherwise prints one line on stderr,
// leaves the file as it was and returns 1.
int RunCalendar(const CommandLine &commandLine, int &argc, char **argv);

} // namespace omq

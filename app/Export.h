#pragma once
// Drawing one chart into a file from the command line, with no display.

namespace omq {

struct CommandLine;

// Draws the chart that the command line names (a chart file, or a name and
// two dates) into the file given with --export, through a chart window that
// is never shown on any screen. Builds its own application object on the
// offscreen platform. Returns 0 once the file is written; otherwise prints
// one line on stderr, leaves the file as it was and returns 1.
int RunExport(const CommandLine &commandLine, int &argc, char **argv);

} // namespace omq

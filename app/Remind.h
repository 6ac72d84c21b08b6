#pragma once
// "omq --remind": one desktop notification for each person of the reminder
// list who has a critical day today or tomorrow, with no window and no
// display. Run at login by the autostart entry that Remind Me sets up.

namespace omq {

// Reads the reminder list (Reminders.h) and its chart files, and sends the
// notifications through the session bus's notification service; builds its
// own core application object. Says nothing and returns 0 when nobody has
// a critical day. A chart file that cannot be read, or settings that
// cannot, get one line each on stderr and the others are still reminded;
// no notification service is one line. Any of these returns 1.
int RunRemind(int &argc, char **argv);

} // namespace omq

#pragma once
// Reminders at login: the chart files whose people are reminded of their
// critical days, as the settings keep them; what is due on a day; and the
// desktop entry that runs the reminder when the user logs in.
#include "events.h"
#include "inifile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace omq {

// The list as the settings keep it, in QSettings' array form ("[Remind]",
// "1\File=...", ..., "size=N"): chart files as the bytes of their absolute
// names. Empty or missing entries are passed over; a name given twice
// counts once.
std::vector<std::string> remindFiles(const IniSettings &settings);
// Replaces the list; an empty one leaves nothing under [Remind].
void setRemindFiles(IniSettings &settings, const std::vector<std::string> &files);

// The critical days (of one, two or three cycles) on today and the day
// after, for a person born on birth; whole-day date values. Throws as
// dayEvents does for a today outside the calendar.
std::vector<DayEvent> dueCriticalDays(std::int64_t birth, std::int64_t today);

// One argument of a desktop entry's Exec key: quoted as that key's rules
// ask (double quotes; \ " ` $ escaped; % doubled), then escaped as the
// file's string values are (\\, \n, \t, \r). The argument must be UTF-8.
std::string desktopExecArgument(std::string_view argument);

// The autostart entry that runs "program --remind" at login; program is
// the program's absolute name. Throws IoError(io::InvalidFilename) when it
// is not UTF-8 or holds a control character other than a line break or a
// tab, which a desktop entry cannot hold.
std::string remindAutostartEntry(std::string_view program);

} // namespace omq

#pragma once
// Changing one of the program's own files in the user's configuration
// folder (see configfile.h): under its lock, taken with a bound, from what
// the file holds now, so that two running copies of the program keep each
// other's changes.
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace omq {

// The folder: $XDG_CONFIG_HOME/omq, or the platform's configuration folder.
QString configFolder();

// Waits at most this long for another copy of the program to let go.
constexpr int kConfigLockWaitMs = 1000;

// Reads the file (nothing when there is none), lets change make the new
// bytes from it, and replaces the file with them; a change that gives
// nothing removes the file. Then runs written, if given, while the lock is
// still held: what goes with the change happens in the same step for a
// second copy of the program. Throws omq::Error: the file's own read errors,
// IoError on writing, msg::FileLocked when the lock cannot be had in time.
void updateConfigFile(const QString &fileName,
                      const std::function<std::optional<std::string>(const std::optional<std::string> &)> &change,
                      const std::function<void()> &written = {});

} // namespace omq

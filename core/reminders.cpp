#include "reminders.h"

#include "bytetext.h"
#include "errors.h"
#include "reading.h"

#include <algorithm>

namespace omq {

namespace {
const char *const kSize = "Remind/size";

std::string fileKey(std::size_t index)
{
    return "Remind/" + std::to_string(index) + "/File";
}

// The array's size as QSettings writes it; anything else is no list. Each
// entry takes a line of at least 8 bytes, so a settings file holds fewer
// than this: a size past it names entries that cannot be there.
std::size_t arraySize(const IniSettings &settings)
{
    constexpr std::size_t kMost = 64 * 1024 / 8;
    const auto text = settings.value(kSize);
    if (!text || text->empty() || text->size() > 5
        || !std::all_of(text->begin(), text->end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::min<std::size_t>(std::stoul(*text), kMost);
}
} // namespace

std::vector<std::string> remindFiles(const IniSettings &settings)
{
    std::vector<std::string> files;
    const std::size_t size = arraySize(settings);
    for (std::size_t i = 1; i <= size; ++i) {
        const auto file = settings.value(fileKey(i));
        if (file && !file->empty() && std::find(files.begin(), files.end(), *file) == files.end())
            files.push_back(*file);
    }
    return files;
}

void setRemindFiles(IniSettings &settings, const std::vector<std::string> &files)
{
    settings.remove("Remind");
    if (files.empty())
        return;
    for (std::size_t i = 0; i < files.size(); ++i)
        settings.setValue(fileKey(i + 1), files[i]);
    settings.setValue(kSize, std::to_string(files.size()));
}

std::vector<DayEvent> dueCriticalDays(std::int64_t birth, std::int64_t today)
{
    std::vector<DayEvent> due;
    for (const DayEvent &e : dayEvents(birth, today, std::min(today + 1, kLastStartDay))) {
        if (e.kind == EventKind::Critical || e.kind == EventKind::DoubleCritical
            || e.kind == EventKind::TripleCritical)
            due.push_back(e);
    }
    return due;
}

std::string desktopExecArgument(std::string_view argument)
{
    std::string quoted = "\"";
    for (char c : argument) {
        switch (c) {
        case '"': case '`': case '$': quoted += {'\\', c}; break;
        case '\\': quoted += "\\\\"; break;
        case '%': quoted += "%%"; break;
        default: quoted += c;
        }
    }
    quoted += '"';
    // The file's own escapes come on top: a reader undoes them first.
    std::string value;
    for (char c : quoted) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += c;
        }
    }
    return value;
}

std::string remindAutostartEntry(std::string_view program)
{
    // Its string values are UTF-8 without control characters but the three
    // that have escapes.
    const bool control = std::any_of(program.begin(), program.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\n' && c != '\t' && c != '\r') || u == 0x7f;
    });
    if (control || !isValidUtf8(program))
        throw IoError(io::InvalidFilename);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Omnira Biorhythm Quendar Reminders\n"
           "Comment=Notifies of critical days today and tomorrow\n"
           "Exec="
        + desktopExecArgument(program)
        + " --remind\n"
          "Icon=omq\n"
          "Terminal=false\n"
          "NoDisplay=true\n"
          "X-GNOME-Autostart-enabled=true\n";
}

} // namespace omq

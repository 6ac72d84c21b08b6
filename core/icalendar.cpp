/*
 * Turns day events and their texts into one calendar text. calendarFile builds it in a single
 * string, checking the stamp and alarm before the first byte and each date before its event. Texts
 * pass through calendarText, which decodes them with decodeAt and escapes them; addLine then joins
 * name and value and foldedLine wraps the result, so escaping comes before folding. The letters,
 * kind names and hash steps behind eventUid have to stay fixed for a later export to match an
 * earlier one.
 */
#include "icalendar.h"

#include "datevalue.h"
#include "reading.h"

#include <cstdio>
#include <stdexcept>

namespace omq {

namespace {
const char *const kCrlf = "\r\n";
const char *const kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// The character at s[i] if well-formed UTF-8 (Unicode's table 3-7): its
// length and code point. Otherwise the length of the longest start of a
// character there (at least 1), which stands for one U+FFFD, and ok false.
struct Decoded {
    std::size_t length;
    char32_t code;
    bool ok;
};

// Needs i < s.size(). E2 82 AC builds 2, then 0x82, then 0x20AC, with length 3. E2 82 41 stops at
// 41 with length 2, so the caller reads 41 next as a character of its own.
Decoded decodeAt(std::string_view s, std::size_t i)
{
    const unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80)
        return {1, b, true};
    int more;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    char32_t code;
    if (b >= 0xC2 && b <= 0xDF) {
        more = 1;
        code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        more = 2;
        code = b & 0x0F;
        if (b == 0xE0)
            low = 0xA0; // overlong below
        else if (b == 0xED)
            high = 0x9F; // surrogates above
    } else if (b >= 0xF0 && b <= 0xF4) {
        more = 3;
        code = b & 0x07;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F; // beyond U+10FFFF above
    } else {
        // A stray continuation byte, C0, C1 or F5 and above cannot start a character; one byte is
        // passed over.
        return {1, 0, false};
    }
    std::size_t n = 1;
    for (int k = 0; k < more; ++k, ++n) {
        if (i + n >= s.size())
            return {n, 0, false};
        const unsigned char c = static_cast<unsigned char>(s[i + n]);
        // Only the second byte has the narrowed range; later ones may be any continuation byte.
        if (c < (k == 0 ? low : 0x80) || c > (k == 0 ? high : 0xBF))
            return {n, 0, false};
        code = code << 6 | (c & 0x3F);
    }
    return {n, code, true};
}

void appendDate(std::string &out, std::int64_t date)
{
    const Ymd ymd = decodeDate(DateValue(date));
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", ymd.year, ymd.month, ymd.day);
    out += text;
}

std::string dateText(std::int64_t date)
{
    std::string text;
    appendDate(text, date);
    return text;
}

// 1970-01-01 and 0001-01-01 as date values.
constexpr std::int64_t kUnixEpoch = 25569;
constexpr std::int64_t kYearOne = -693593;

std::string utcStamp(std::int64_t stamp)
{
    std::int64_t days = stamp / 86400, seconds = stamp % 86400;
    // Division rounds toward zero, so a stamp before 1970 borrows a day: -1 gives day 0 and second
    // -1, then day -1 and second 86399, written 19691231T235959Z.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // The limits are shifted to days since 1970 to match days. Within them the year fits the four
    // digits that appendDate writes.
    if (days < kYearOne - kUnixEpoch || days > kLastStartDay - kUnixEpoch)
        throw std::out_of_range("calendar stamp beyond the years 1 to 9999");
    std::string text = dateText(days + kUnixEpoch);
    char time[16];
    std::snprintf(time, sizeof time, "T%02d%02d%02dZ", int(seconds / 3600), int(seconds / 60 % 60),
                  int(seconds % 60));
    return text + time;
}

// These words go into the UID, so renaming one changes the identifier of events already exported.
const char *kindName(EventKind kind)
{
    switch (kind) {
    case EventKind::Critical: return "critical";
    case EventKind::DoubleCritical: return "double";
    case EventKind::TripleCritical: return "triple";
    case EventKind::Peak: return "peak";
    case EventKind::Low: return "low";
    case EventKind::AllHigh: return "allhigh";
    case EventKind::AllLow: return "alllow";
    }
    return "event";
}

// FNV-1a, 64 bits: small, and the same on every machine.
class Fnv1a {
public:
    void add(std::string_view bytes)
    {
        // Read as unsigned char, bytes from 0x80 up hash alike whether char is signed or not; the
        // product wraps modulo 2^64.
        for (unsigned char b : bytes) {
            hash_ ^= b;
            hash_ *= 0x100000001B3u;
        }
    }
    void add(std::uint64_t value)
    {
        // Little-endian bytes, whatever the machine.
        char bytes[8];
        for (int k = 0; k < 8; ++k)
            bytes[k] = static_cast<char>(value >> (8 * k) & 0xFF);
        add(std::string_view(bytes, 8));
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// Only joins and folds: value must already be escaped where its type asks for it. The name may
// carry parameters, as in DTSTART;VALUE=DATE.
void addLine(std::string &out, std::string_view name, std::string_view value)
{
    std::string line(name);
    line += ':';
    line += value;
    out += foldedLine(line);
}
} // namespace

std::string calendarText(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = 0; i < bytes.size();) {
        const Decoded d = decodeAt(bytes, i);
        if (!d.ok) {
            out += kReplacement;
        } else if (d.code == '\\' || d.code == ';' || d.code == ',') {
            out += '\\';
            out += char(d.code);
        } else if (d.code == '\n') {
            out += "\\n";
        } else if (d.code == '\r') {
            // Same output as for LF; the LF of a CRLF is skipped here, or one break would be
            // written twice.
            out += "\\n";
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i; // CRLF is one break
        } else if ((d.code < 0x20 && d.code != '\t') || (d.code >= 0x7F && d.code <= 0x9F)) {
            // left out
        } else {
            // Copies the original bytes, which decodeAt has found well-formed, so nothing needs
            // encoding again.
            out.append(bytes.substr(i, d.length));
        }
        i += d.length;
    }
    return out;
}

std::string foldedLine(std::string_view line)
{
    std::string out;
    // Counted in bytes, not characters. Later pieces get 74 because their leading space counts
    // towards the 75: 100 ASCII bytes become 75, then a space and 25.
    std::size_t room = 75; // the first piece; the others start with a space
    while (line.size() > room) {
        std::size_t cut = room;
        // line[cut] is the first byte left out, and the loop condition ensures it exists. A
        // two-byte character at 74 and 75 moves the cut to 74. UTF-8 has at most three
        // continuation bytes in a row, so each piece still takes at least 71.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut; // back to the start of the character that does not fit
        out.append(line.substr(0, cut));
        out += kCrlf;
        out += ' ';
        line.remove_prefix(cut);
        room = 74;
    }
    out.append(line);
    out += kCrlf;
    return out;
}

std::string triggerDuration(int minute)
{
    if (minute < 0 || minute >= 24 * 60)
        throw std::out_of_range("alarm minute beyond the day");
    // Both parts below would be skipped for midnight, leaving a bare "PT".
    if (minute == 0)
        return "PT0S";
    std::string text = "PT";
    if (minute >= 60)
        text += std::to_string(minute / 60) + "H";
    if (minute % 60)
        text += std::to_string(minute % 60) + "M";
    return text;
}

std::string eventUid(const std::string &name, std::int64_t birth, const DayEvent &event)
{
    // The person alone is hashed; day, kind and cycles are written out, so
    // that two events of one person can never share a UID.
    Fnv1a person;
    // The length goes in before the name and the birth date; changing this order or leaving a part
    // out would change the hash.
    person.add(std::uint64_t(name.size()));
    person.add(name);
    person.add(static_cast<std::uint64_t>(birth));
    // One letter a cycle, by index; the first three as they always were.
    static constexpr char kLetters[] = "peitawsomd";
    // sizeof counts the terminating zero, hence the + 1.
    static_assert(sizeof kLetters == kCycleCount + 1, "a letter for every cycle");
    // Bits are read from the lowest up, so cycles 0 and 2 (value 5) give "pi".
    std::string cycles;
    for (int i = 0; i < kCycleCount; ++i)
        if (event.cycles >> i & 1)
            cycles += kLetters[i];
    char hash[24];
    // Padded to 16 digits, so leading zeros of the hash are kept.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(person.value()));
    return dateText(event.date) + "-" + kindName(event.kind) + "-" + cycles + "-" + hash + "@omq";
}

std::string calendarFile(const std::string &name, std::int64_t birth, const std::vector<CalendarEntry> &entries,
                         std::int64_t stamp, std::optional<int> alarmMinute)
{
    // Made before anything else, so a bad stamp or alarm minute throws even when there are no
    // entries.
    const std::string dtstamp = utcStamp(stamp);
    const std::string trigger = alarmMinute ? triggerDuration(*alarmMinute) : std::string();
    std::string out;
    out.reserve(256 + entries.size() * 400);
    out += "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Omnira//Omnira Biorhythm Quendar//EN\r\n"
           "CALSCALE:GREGORIAN\r\n";
    if (!name.empty())
        addLine(out, "X-WR-CALNAME", calendarText(name));
    for (const CalendarEntry &entry : entries) {
        const std::int64_t date = entry.event.date;
        // Also keeps the end date below in range, since date + 1 is written only for days before
        // the last.
        if (date < kYearOne || date > kLastStartDay)
            throw std::out_of_range("calendar event beyond the years 1 to 9999");
        out += "BEGIN:VEVENT\r\n";
        addLine(out, "UID", eventUid(name, birth, entry.event));
        addLine(out, "DTSTAMP", dtstamp);
        addLine(out, "DTSTART;VALUE=DATE", dateText(date));
        if (date < kLastStartDay) // 9999-12-31 has no next day to end on
            addLine(out, "DTEND;VALUE=DATE", dateText(date + 1));
        // Kept in its escaped form because the alarm below shows the same text.
        const std::string summary = calendarText(entry.summary);
        addLine(out, "SUMMARY", summary);
        if (!entry.description.empty())
            addLine(out, "DESCRIPTION", calendarText(entry.description));
        if (!entry.categories.empty()) {
            std::string categories;
            for (const std::string &category : entry.categories) {
                if (!categories.empty())
                    categories += ',';
                // Each category is escaped on its own: its own commas get a backslash, while the
                // joining ones stay bare as separators.
                categories += calendarText(category);
            }
            addLine(out, "CATEGORIES", categories);
        }
        out += "TRANSP:TRANSPARENT\r\n";
        // Tests whether a minute was given, not its value: 0 still makes an alarm, at midnight.
        if (alarmMinute) {
            out += "BEGIN:VALARM\r\n"
                   "ACTION:DISPLAY\r\n";
            // After the start of an all-day event: its day's local midnight,
            // in whatever zone the calendar shows it.
            addLine(out, "TRIGGER", trigger);
            addLine(out, "DESCRIPTION", summary);
            out += "END:VALARM\r\n";
        }
        out += "END:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

} // namespace omq

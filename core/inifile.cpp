/*
 * Reads and writes settings as INI text, held in entries_ as an ordered list of key and value
 * pairs. parse turns each section and name into one key with slashes and stores it through
 * setValue; format takes the keys apart again with split and groups them by section. unescaped and
 * escaped are the two halves of the value syntax and have to change together. Lookups go through
 * the list from the front and match keys exactly, case included.
 */
#include "inifile.h"

#include "bytetext.h"

#include <algorithm>

namespace omq {

namespace {
constexpr char kHex[] = "0123456789abcdef";

std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// -1 marks a character that is no hex digit; unescaped tests for it before using the result.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Only a value with a quote at both ends is decoded; otherwise backslashes are plain characters.
// The size test keeps a single quote from serving as both ends.
std::string unescaped(std::string_view text)
{
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::string(text);
    text = text.substr(1, text.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '0': out += '\0'; break;
        case 'x':
            // Takes exactly two digits, so \x41b reads as "Ab". With fewer, the x itself is kept
            // and the following text is read as usual.
            if (i + 2 < text.size() + 0 && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
                out += char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
                i += 2;
            } else {
                out += c;
            }
            break;
        default: out += c; break;
        }
    }
    return out;
}

// Anything the plain form would lose or change has to be caught here: parse trims outer blanks and
// ends a line at CR or LF, and unescaped would strip a pair of outer quotes.
bool needsQuotes(std::string_view value)
{
    if (value.empty())
        return false;
    if (value.front() == ' ' || value.back() == ' ' || value.front() == '\t' || value.back() == '\t')
        return true;
    if (!isValidUtf8(value))
        return true;
    return std::any_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f || c == '\\' || c == '"' || c == ';' || c == ',' || c == '#';
    });
}

std::string escaped(std::string_view value)
{
    if (!needsQuotes(value))
        return std::string(value);
    std::string out = "\"";
    std::size_t i = 0;
    while (i < value.size()) {
        // Alternates between a stretch of valid UTF-8, copied or escaped by character, and one
        // offending byte written as \xNN. Bytes 61 FF 62 become "a\xffb", which unescaped turns
        // back into the same three.
        const std::size_t valid = validUtf8Prefix(value.substr(i));
        for (std::size_t end = i + valid; i < end; ++i) {
            const char c = value[i];
            const auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20 || u == 0x7f)
                    out += {'\\', 'x', kHex[u >> 4], kHex[u & 15]};
                else
                    out += c;
            }
        }
        if (i < value.size()) {
            const auto u = static_cast<unsigned char>(value[i++]);
            out += {'\\', 'x', kHex[u >> 4], kHex[u & 15]};
        }
    }
    return out + "\"";
}

// "Group/a/b" is section "Group", key "a\b"; a key without a group lies in
// QSettings' section "General".
std::pair<std::string, std::string> split(const std::string &key)
{
    const auto slash = key.find('/');
    std::string section = slash == std::string::npos ? "General" : key.substr(0, slash);
    std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    // Only the first slash parts section from name; later ones become backslashes, which parse
    // turns back into slashes.
    std::replace(name.begin(), name.end(), '/', '\\');
    return {section, name};
}
} // namespace

// Never fails: lines it cannot use are skipped. A repeated key keeps its first place in the list
// but takes the last value.
IniSettings IniSettings::parse(std::string_view text)
{
    IniSettings settings;
    std::string section;
    std::size_t at = 0;
    while (at < text.size()) {
        // Either character ends a line, so CRLF yields an extra empty line, which is skipped
        // below.
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trimmed(text.substr(at, end - at));
        at = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // Without a closing bracket the section becomes empty, and the entries after it are
            // ignored until the next header.
            section = close == std::string_view::npos ? std::string() : std::string(line.substr(1, close - 1));
            continue;
        }
        // The first equals sign divides the line, so a value may contain more of them.
        const auto equals = line.find('=');
        if (equals == std::string_view::npos || section.empty())
            continue;
        std::string name(trimmed(line.substr(0, equals)));
        if (name.empty())
            continue;
        std::replace(name.begin(), name.end(), '\\', '/');
        // Entries of General get no prefix, matching the section split gives to a key without a
        // slash.
        const std::string key = section == "General" ? name : section + "/" + name;
        settings.setValue(key, unescaped(line.substr(equals + 1)));
    }
    return settings;
}

// Sections appear in the order of their first entry, and entries keep their order within each.
// Keys of one section may lie apart in entries_, so the list is gone through once per section.
std::string IniSettings::format() const
{
    std::vector<std::string> sections;
    for (const auto &entry : entries_) {
        const std::string section = split(entry.first).first;
        if (std::find(sections.begin(), sections.end(), section) == sections.end())
            sections.push_back(section);
    }
    std::string out;
    for (const std::string &section : sections) {
        if (!out.empty())
            out += "\n";
        out += "[" + section + "]\n";
        for (const auto &entry : entries_) {
            const auto [entrySection, name] = split(entry.first);
            if (entrySection == section)
                out += name + "=" + escaped(entry.second) + "\n";
        }
    }
    return out;
}

std::optional<std::string> IniSettings::value(std::string_view key) const
{
    for (const auto &entry : entries_)
        if (entry.first == key)
            return entry.second;
    return std::nullopt;
}

// Replacing in place keeps keys unique and leaves their order in the formatted text unchanged.
void IniSettings::setValue(std::string_view key, std::string_view value)
{
    for (auto &entry : entries_) {
        if (entry.first == key) {
            entry.second = std::string(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::string(value));
}

void IniSettings::remove(std::string_view key)
{
    // The slash limits the match to whole groups: removing "a" takes "a" and "a/b" but leaves
    // "ab".
    const std::string group = std::string(key) + "/";
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const auto &entry) {
                                      return entry.first == key || entry.first.compare(0, group.size(), group) == 0;
                                  }),
                   entries_.end());
}

// Accepts just the exact lower-case words; a missing key or other text such as "1" gives the
// fallback.
bool IniSettings::boolValue(std::string_view key, bool fallback) const
{
    const auto v = value(key);
    if (v == "true")
        return true;
    if (v == "false")
        return false;
    return fallback;
}

} // namespace omq

#pragma once
// The settings file's text: INI as Qt's QSettings writes it, for what this
// program keeps there ("[Chart]" then "Today=true"; "Group/key" names a key
// of a section, further levels written with "\" as QSettings does).
//
// Reading never fails: lines that are no entry are passed over, the last of
// a key's entries wins. A value that needs it is written in double quotes
// with C escapes (\\ \" \n \r \t and \xHH for any other control byte and for
// bytes that are not UTF-8), so any bytes go there and come back.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace omq {

class IniSettings {
public:
    static IniSettings parse(std::string_view text);
    // The text, sections in the order first seen; empty for no entries.
    std::string format() const;

    std::optional<std::string> value(std::string_view key) const;
    void setValue(std::string_view key, std::string_view value);
    // The key, or every key below it when it names a group.
    void remove(std::string_view key);
    bool empty() const { return entries_.empty(); }

    // "true" and "false" as QSettings writes them; anything else is fallback.
    bool boolValue(std::string_view key, bool fallback) const;
    void setBool(std::string_view key, bool on) { setValue(key, on ? "true" : "false"); }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

} // namespace omq

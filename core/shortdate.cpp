/*
 * Turns dates into short numeric text and reads such text back, with field order, digit widths and
 * separator taken from a locale's date pattern. fromLocalePattern reduces the pattern to three
 * parts and one separator, or gives up and returns the default format; format and tryParse then
 * both work from what was kept. tryParse moves a Scanner over the text, assigns the numbers by
 * order(), fills in a missing century or year from currentYear, and stores a value only once the
 * calendar accepts the date. parse is the same reading with an exception in place of false.
 */
#include "shortdate.h"

#include "errors.h"

#include <cctype>
#include <cstdio>

namespace omq {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A separator must be a single printable ASCII mark: no letter, digit or blank.
bool isUsableSeparator(char c)
{
    // isalnum is undefined for negative values, so the char is widened as unsigned; bytes of a
    // multi-byte UTF-8 character fail the 0x7f test.
    const auto u = static_cast<unsigned char>(c);
    return u > ' ' && u < 0x7f && !std::isalnum(u);
}

struct Scanner {
    const std::string &s;
    std::size_t pos = 0;

    void skipBlanks()
    {
        while (pos < s.size() && s[pos] == ' ')
            ++pos;
    }

    // Digits are taken one by one until the value reaches 1000 or more.
    bool number(int &value)
    {
        skipBlanks();
        std::size_t i = pos;
        int n = 0;
        // The limit is tested before each digit, so n never passes 9999 and cannot overflow.
        // "20245" gives 2024 and leaves the "5", on which tryParse then fails; leading zeros don't
        // use up the limit.
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000) {
            n = n * 10 + (s[i] - '0');
            ++i;
        }
        // Without a digit value keeps what it had, though blanks stay skipped.
        if (i == pos)
            return false;
        pos = i;
        value = n;
        return true;
    }

    bool character(char c)
    {
        skipBlanks();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
};

} // namespace

ShortDateFormat::ShortDateFormat()
    : ShortDateFormat({Part{Field::Month, 1}, Part{Field::Day, 1}, Part{Field::Year, 2}}, '/')
{
}

ShortDateFormat::ShortDateFormat(const std::array<Part, 3> &parts, char separator)
    : parts_(parts), separator_(separator)
{
}

ShortDateFormat ShortDateFormat::fromLocalePattern(const std::string &pattern)
{
    std::array<Part, 3> parts{};
    int count = 0;
    bool seen[3] = {false, false, false};
    char separator = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            // Quoted literal text: only allowed as a separator.
            const auto end = pattern.find('\'', i + 1);
            if (end == std::string::npos)
                return {};
            // The first non-blank character between the first and second fields becomes the
            // separator, quoted or not; text before, after or later is dropped. "dd. MM. yy" thus
            // gives '.' and loses its blanks.
            for (std::size_t k = i + 1; k < end; ++k)
                if (count == 1 && !separator && pattern[k] != ' ')
                    separator = pattern[k];
            i = end + 1;
            continue;
        }
        if (!isAsciiLetter(c)) {
            if (count == 1 && !separator && c != ' ')
                separator = c;
            ++i;
            continue;
        }
        std::size_t run = i;
        while (run < pattern.size() && pattern[run] == c)
            ++run;
        const int len = static_cast<int>(run - i);
        i = run;
        Part part{};
        if (c == 'd' && len <= 2)
            part = {Field::Day, len};
        else if (c == 'M' && len <= 2)
            part = {Field::Month, len};
        else if (c == 'y')
            part = {Field::Year, len == 2 ? 2 : 4};
        else
            return {}; // names of days or months, eras, times...
        // Field's values 0 to 2 index seen. A field given twice yields the default, which also
        // keeps count within parts.
        const auto index = static_cast<int>(part.field);
        if (count == 3 || seen[index])
            return {};
        seen[index] = true;
        parts[count++] = part;
    }
    // A pattern such as "ddMMyy" gets here with separator still 0, which is not usable.
    if (count != 3 || !isUsableSeparator(separator))
        return {};
    return ShortDateFormat(parts, separator);
}

ShortDateFormat ShortDateFormat::withFourDigitYear() const
{
    // Day and month keep their widths. 1999 is then written in full and reads back as 1999, where
    // "99" would land in currentYear's century.
    auto parts = parts_;
    for (auto &p : parts)
        if (p.field == Field::Year)
            p.width = 4;
    return ShortDateFormat(parts, separator_);
}

std::string ShortDateFormat::pattern() const
{
    std::string out;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (i)
            out += '/';
        const char letter = parts_[i].field == Field::Day ? 'd' : parts_[i].field == Field::Month ? 'M' : 'y';
        out.append(static_cast<std::size_t>(parts_[i].width), letter);
    }
    return out;
}

DateOrder ShortDateFormat::order() const
{
    switch (parts_[0].field) {
    case Field::Day: return DateOrder::DMY;
    case Field::Year: return DateOrder::YMD;
    case Field::Month: break;
    }
    return DateOrder::MDY;
}

std::string ShortDateFormat::format(DateValue value) const
{
    const Ymd d = decodeDate(value);
    std::string out;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        if (i)
            out += separator_;
        int number = 0;
        switch (parts_[i].field) {
        case Field::Day: number = d.day; break;
        case Field::Month: number = d.month; break;
        case Field::Year: number = parts_[i].width == 2 ? d.year % 100 : d.year; break;
        }
        char buf[16];
        // The width is only a minimum: day 7 gives "7" at width 1 and "07" at width 2, while 12
        // gives "12" at either.
        std::snprintf(buf, sizeof buf, "%0*d", parts_[i].width, number);
        out += buf;
    }
    return out;
}

bool ShortDateFormat::tryParse(const std::string &text, int currentYear, DateValue &out) const
{
    Scanner sc{text};
    int n1 = 0, n2 = 0, n3 = 0;
    if (!(sc.number(n1) && sc.character(separator_) && sc.number(n2)))
        return false;
    int y = 0, m = 0, d = 0;
    bool three = false;
    if (sc.character(separator_)) {
        // Either the third number or the one trailing separator.
        three = sc.number(n3);
        if (three)
            sc.character(separator_);
    }
    if (three) {
        switch (order()) {
        case DateOrder::MDY: y = n3; m = n1; d = n2; break;
        case DateOrder::DMY: y = n3; m = n2; d = n1; break;
        case DateOrder::YMD: y = n1; m = n2; d = n3; break;
        }
        // With currentYear 2025 the base is 2000, so 24 becomes 2024 and 99 becomes 2099, not
        // 1999.
        if (y <= 99)
            y += currentYear / 100 * 100;
    } else {
        y = currentYear;
        // With two numbers a year-first format reads month then day, just as the month-first one
        // does.
        if (order() == DateOrder::DMY) {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    }
    sc.skipBlanks();
    // Leftover text rejects the whole input, and the date is checked before dayNumber sees it; out
    // is untouched on failure.
    if (sc.pos < text.size() || !isValidDate(y, m, d))
        return false;
    out = static_cast<DateValue>(dayNumber(y, m, d));
    return true;
}

DateValue ShortDateFormat::parse(const std::string &text, int currentYear) const
{
    DateValue value = 0;
    if (!tryParse(text, currentYear, value))
        throw Error(msg::InvalidDate, text);
    return value;
}

int currentYear()
{
    return decodeDate(today()).year;
}

} // namespace omq

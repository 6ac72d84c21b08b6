#pragma once
// Short date text: a date written with the system's short date pattern and
// read back by the matching lenient parser.
#include "datevalue.h"

#include <array>
#include <string>

namespace omq {

enum class DateOrder { MDY, DMY, YMD };

class ShortDateFormat {
public:
    enum class Field { Day, Month, Year };
    struct Part {
        Field field;
        int width; // digits: 1 (no padding), 2, or 4 for the year
    };

    // M/d/yy with "/": what is used when the locale offers nothing usable.
    ShortDateFormat();

    // From a Qt/Unicode date pattern such as "dd.MM.yy" or "M/d/yy". A
    // pattern that is not three numeric fields (the C locale's "d MMM yyyy")
    // gives the default.
    static ShortDateFormat fromLocalePattern(const std::string &pattern);

    // The same fields with the year written in four digits.
    ShortDateFormat withFourDigitYear() const;

    // The pattern with "/" standing for the separator, e.g. "M/d/yy".
    std::string pattern() const;
    char separator() const { return separator_; }
    const std::array<Part, 3> &parts() const { return parts_; }
    // The order of the three numbers: the first field of the pattern decides.
    DateOrder order() const;

    std::string format(DateValue value) const;

    // Throws omq::Error "'<text>' is not a valid date". Two-digit years (by
    // value, 0 to 99) fall in the century of currentYear; so does the year of
    // a text with only two numbers.
    DateValue parse(const std::string &text, int currentYear) const;
    bool tryParse(const std::string &text, int currentYear, DateValue &out) const;

private:
    ShortDateFormat(const std::array<Part, 3> &parts, char separator);

    std::array<Part, 3> parts_;
    char separator_;
};

int currentYear();

} // namespace omq

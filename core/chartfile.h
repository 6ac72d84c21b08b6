#pragma once
// The chart file: name, birth date, start date and day count, one line each.
#include "datevalue.h"
#include "shortdate.h"

#include <cstdint>
#include <string>

namespace omq {

class TextReader;
class TextWriter;

struct ChartRecord {
    std::int32_t DaysAlive = 0;
    std::string PersonName; // bytes of the system's 8-bit encoding
    DateValue BirthDate = 0;
    DateValue StartDate = 0;
};

// Reads the four lines into record, each field as soon as it is read and
// parsed; a failure leaves the fields before it filled. Throws omq::Error
// with the message of the line that failed.
void readChart(TextReader &file, const ShortDateFormat &format, int currentYear, ChartRecord &record);

// Writes the four lines; dates in the format given.
void writeChart(TextWriter &file, const ChartRecord &record, const ShortDateFormat &format);

} // namespace omq

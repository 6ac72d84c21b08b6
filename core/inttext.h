#pragma once
// Integer text: the day count line of a chart file.
#include <cstdint>
#include <string>

namespace omq {

// Leading blanks, then an optional sign and decimal digits, or "$" and hex
// digits taken as a 32-bit pattern; nothing may follow. Throws omq::Error
// "'<text>' is not a valid integer value".
std::int32_t parseInteger(const std::string &text);
bool tryParseInteger(const std::string &text, std::int32_t &out);

// Decimal text as "%d" writes it.
std::string integerText(std::int32_t value);

} // namespace omq

// Short date text under several patterns: a date in the years 1 to 9999 that
// writes back and reads again to itself, or the date message.
#include "errors.h"
#include "shortdate.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const char *const patterns[] = {"M/d/yy", "dd/MM/yyyy", "dd.MM.yy", "yyyy-MM-dd", "d. M. yyyy", "d MMM yyyy"};
    const auto &pattern = patterns[data[0] % (sizeof patterns / sizeof *patterns)];
    const int year = 1 + (data[0] >> 3) * 300; // the current year moves the century
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    const auto format = omq::ShortDateFormat::fromLocalePattern(pattern);

    // The locale's own pattern text goes through the same path too.
    (void)omq::ShortDateFormat::fromLocalePattern(text);

    omq::DateValue value = 0;
    const bool ok = format.tryParse(text, year, value);
    try {
        const omq::DateValue thrown = format.parse(text, year);
        if (!ok || thrown != value)
            std::abort();
    } catch (const omq::Error &e) {
        if (ok || e.message() != "'" + text + "' is not a valid date")
            std::abort();
        return 0;
    }
    const omq::Ymd d = omq::decodeDate(value);
    if (d.year < 1 || d.year > 9999)
        std::abort();
    const auto wide = format.withFourDigitYear();
    omq::DateValue again = 0;
    if (!wide.tryParse(wide.format(value), year, again) || (again != value && d.year >= 100))
        std::abort();
    return 0;
}

// Any bytes as a chart file: a record, or one of the reader's own messages.
#include "chartfile.h"
#include "errors.h"
#include "textfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
bool endsWith(const std::string &s, const std::string &tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    static const omq::ShortDateFormat formats[] = {
        omq::ShortDateFormat::fromLocalePattern("M/d/yy").withFourDigitYear(),
        omq::ShortDateFormat::fromLocalePattern("dd.MM.yy"),
        omq::ShortDateFormat::fromLocalePattern("yyyy-MM-dd"),
    };
    for (const auto &format : formats) {
        omq::TextReader file = omq::TextReader::fromBytes(bytes);
        omq::ChartRecord record;
        try {
            omq::readChart(file, format, 2026, record);
        } catch (const omq::IoError &) {
            std::abort(); // bytes in memory never fail to read
        } catch (const omq::Error &e) {
            const std::string &m = e.message();
            if (m == omq::msg::LineTooLong)
                continue;
            if (m.size() < 2 || m[0] != '\''
                || !(endsWith(m, "' is not a valid date") || endsWith(m, "' is not a valid integer value")))
                std::abort();
            // The quoted text is one of the file's lines, so never longer than it.
            if (m.size() > bytes.size() + 40)
                std::abort();
            continue;
        }
        if (record.PersonName.size() > bytes.size())
            std::abort();
        // What was read writes back to text that reads again to the same dates.
        const std::string birth = format.withFourDigitYear().format(record.BirthDate);
        if (format.withFourDigitYear().parse(birth, 2026) != record.BirthDate)
            std::abort();
    }
    return 0;
}

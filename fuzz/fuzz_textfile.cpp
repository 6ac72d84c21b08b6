// Any bytes as a file on disk, opened as Open opens a chart: the file reader
// must give what the reader of the same bytes in memory gives, within its
// bounds; a record read saves and opens again to itself, and its name turns
// into text and back without a byte changed.
#include "bytetext.h"
#include "chartfile.h"
#include "errors.h"
#include "textfile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {
const omq::ShortDateFormat &format()
{
    static const omq::ShortDateFormat f = omq::ShortDateFormat::fromLocalePattern("M/d/yy");
    return f;
}

// A folder of this process's own, on a file system in memory where there is one.
const fs::path &folder()
{
    static const fs::path dir = [] {
        std::string pattern = (fs::is_directory("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string())
            + "/omq-fuzz-XXXXXX";
        if (!::mkdtemp(&pattern[0]))
            std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

// The record, or the message that stopped reading.
std::string readChart(omq::TextReader &file, omq::ChartRecord &record)
{
    try {
        omq::readChart(file, format(), 2026, record);
        file.close();
    } catch (const omq::Error &e) {
        return e.message();
    }
    return {};
}

bool same(const omq::ChartRecord &a, const omq::ChartRecord &b)
{
    return a.PersonName == b.PersonName && a.BirthDate == b.BirthDate && a.StartDate == b.StartDate
        && a.DaysAlive == b.DaysAlive;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const fs::path path = folder() / "input.omq";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out)
            std::abort();
    }

    omq::ChartRecord fromFile, fromMemory;
    omq::TextReader file(path);
    omq::TextReader memory = omq::TextReader::fromBytes(bytes);
    const std::string fileError = readChart(file, fromFile);
    const std::string memoryError = readChart(memory, fromMemory);
    if (fileError != memoryError || !same(fromFile, fromMemory))
        std::abort();
    // Within bounds: a name line is never longer than the limit.
    if (fromFile.PersonName.size() > omq::TextReader::kMaxLineLength)
        std::abort();
    if (omq::encodeText(omq::decodeBytes(fromFile.PersonName)) != fromFile.PersonName)
        std::abort();
    if (!fileError.empty())
        return 0;

    // What was read saves and opens again to the same record.
    {
        omq::TextWriter out(path);
        omq::writeChart(out, fromFile, format().withFourDigitYear());
        out.close();
    }
    omq::ChartRecord again;
    omq::TextReader reread(path);
    if (!readChart(reread, again).empty() || !same(again, fromFile))
        std::abort();
    return 0;
}

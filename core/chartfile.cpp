/*
 * Moves a ChartRecord to and from a text file, one field per line. Both functions rely on the same
 * line order, so they must change together.
 */
#include "chartfile.h"

#include "inttext.h"
#include "textfile.h"

namespace omq {

void readChart(TextReader &file, const ShortDateFormat &format, int currentYear, ChartRecord &record)
{
    // Filling the caller's record directly, one statement per line, is what keeps the earlier
    // fields when a later line fails.
    record.PersonName = file.readLine();
    record.BirthDate = format.parse(file.readLine(), currentYear);
    record.StartDate = format.parse(file.readLine(), currentYear);
    record.DaysAlive = parseInteger(file.readLine());
}

void writeChart(TextWriter &file, const ChartRecord &record, const ShortDateFormat &format)
{
    file.writeLine(record.PersonName);
    file.writeLine(format.format(record.BirthDate));
    file.writeLine(format.format(record.StartDate));
    file.writeLine(integerText(record.DaysAlive));
}

} // namespace omq

#pragma once
// A chart in words: a day's date and values for the status bar, how well
// two people match, and the description that a screen reader reads.
#include "cycles.h"

#include <QString>

#include <cstdint>

namespace omq {

// "12/22/26   Physical +87%   Emotional -43%   Intellectual +12%": the
// short date text of the date, then each cycle's value on the day of life,
// as a signed whole percentage.
QString valuesText(double date, std::int64_t day);

// Each cycle's compatibility for two people born birthDelta days apart, in
// short: "Bob: 87% · 43% · 12%", physical, emotional, intellectual.
QString compatibilityText(const QString &who, std::int64_t birthDelta);

// Today's values when today lies within the 30 days from startDate, else the
// first day's, and the next critical day of each cycle from that day on; with
// who not null, the compatibility with that person as well.
QString chartDescription(double startDate, std::int32_t daysAlive, double today, const QString &who = QString(),
                         std::int64_t birthDelta = 0);

// The same for the cycles shown, in menu order, and a chart of span days:
// for the three primary cycles over 30 days exactly the texts above, else
// each cycle as "Name +87%" (compatibility "87%"), none for no cycles.
QString valuesText(double date, std::int64_t day, CycleSet cycles);
QString compatibilityText(const QString &who, std::int64_t birthDelta, CycleSet cycles);
QString chartDescription(double startDate, std::int32_t daysAlive, double today, CycleSet cycles, int span,
                         const QString &who = QString(), std::int64_t birthDelta = 0);

// A cycle's name as the legend gives it, translated.
QString cycleName(Cycle cycle);

// A whole percentage with its sign: +87, -43, 0.
QString signedPercent(int percent);

} // namespace omq

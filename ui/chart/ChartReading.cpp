/*
 * Puts a chart's numbers into words: a day's values, the compatibility with another person, and a
 * longer description with the next critical days. Each text comes in two forms. The one taking a
 * CycleSet hands the primary cycles to the other, whose translated sentence names or orders three
 * fixed cycles, and otherwise builds a list from the cycles in the set. Both forms get their
 * figures from the same small helpers, so signs and rounding agree between them.
 */
#include "ChartReading.h"

#include "Locale.h"
#include "curve.h"
#include "datevalue.h"
#include "reading.h"
#include "span.h"

#include <QCoreApplication>
#include <QStringList>

namespace omq {

namespace {
// The cycles' names, as the legend gives them.
const char *const kNames[omq::kCycleCount] = {
    QT_TRANSLATE_NOOP("TMDIChild", "Physical"),  QT_TRANSLATE_NOOP("TMDIChild", "Emotional"),
    QT_TRANSLATE_NOOP("TMDIChild", "Intellectual"), QT_TRANSLATE_NOOP("TMDIChild", "Intuitive"),
    QT_TRANSLATE_NOOP("TMDIChild", "Aesthetic"), QT_TRANSLATE_NOOP("TMDIChild", "Awareness"),
    QT_TRANSLATE_NOOP("TMDIChild", "Spiritual"), QT_TRANSLATE_NOOP("TMDIChild", "Passion"),
    QT_TRANSLATE_NOOP("TMDIChild", "Mastery"),   QT_TRANSLATE_NOOP("TMDIChild", "Wisdom"),
};

QString percent(std::int64_t day, Cycle cycle)
{
    return signedPercent(cyclePercent(day, cycle));
}

QString compatibility(std::int64_t birthDelta, Cycle cycle)
{
    return QString::number(compatibilityPercent(birthDelta, cycle));
}

// Each cycle shown as "Name value", joined by separator.
template<typename Value>
QString eachCycle(CycleSet cycles, const QString &separator, Value value)
{
    // The value is a callable run once per cycle, so one loop serves percentages, dates and
    // compatibilities. An empty set gives an empty string, which valuesText() tests for.
    QStringList parts;
    for (Cycle c : cycles.list())
        parts.append(QCoreApplication::translate("TMDIChild", "%1 %2", "a cycle's name, then its value")
                         .arg(cycleName(c), value(c)));
    return parts.join(separator);
}

// Takes the period itself, for the fixed three-cycle texts, which read kPeriods directly.
QString percent(std::int64_t day, int period)
{
    return signedPercent(cyclePercent(day, period));
}

QString compatibility(std::int64_t birthDelta, int period)
{
    return QString::number(compatibilityPercent(birthDelta, period));
}
} // namespace

QString cycleName(Cycle cycle)
{
    // The cycle's number is the index, so kNames must keep the order of the Cycle enumeration. The
    // table holds only marked source text; translating at each call follows the translator
    // installed at that time.
    return QCoreApplication::translate("TMDIChild", kNames[static_cast<int>(cycle)]);
}

QString signedPercent(int percent)
{
    // Only positive values need a sign added: 45 gives "+45", 0 gives "0", and -45 already carries
    // its minus.
    return percent > 0 ? QLatin1Char('+') + QString::number(percent) : QString::number(percent);
}

QString valuesText(double date, std::int64_t day)
{
    // One arg() call fills all four places in a single pass. The "%" after each number is literal
    // text.
    return QCoreApplication::translate("TMDIChild", "%1   Physical %2%   Emotional %3%   Intellectual %4%")
        .arg(shortDateText(date), percent(day, kPeriods[0]), percent(day, kPeriods[1]), percent(day, kPeriods[2]));
}

// The name is filled in together with the numbers, so a "%2" inside it is not taken for a place to
// fill.
QString compatibilityText(const QString &who, std::int64_t birthDelta)
{
    // Short enough for the status bar beside the day's values; the chart's
    // description says it in full.
    return QCoreApplication::translate("TMDIChild", "%1: %2% · %3% · %4%", "name: physical, emotional, intellectual compatibility")
        .arg(who, compatibility(birthDelta, kPeriods[0]), compatibility(birthDelta, kPeriods[1]),
             compatibility(birthDelta, kPeriods[2]));
}

QString chartDescription(double startDate, std::int32_t daysAlive, double today, const QString &who,
                         std::int64_t birthDelta)
{
    // Whole days are subtracted, so a time of day in either date cannot shift the offset.
    const std::int64_t offset = wholeDays(today) - wholeDays(startDate);
    const bool todayShown = offset >= 0 && offset < 30;
    // Outside the chart's days the text falls back to the first day. With daysAlive 10000 and
    // today five days after the start, k is 5 and day 10005; with today before the start, k is 0
    // and day stays 10000.
    const std::int64_t k = todayShown ? offset : 0;
    const std::int64_t day = std::int64_t(daysAlive) + k;
    const double date = startDate + double(k);
    const QString values = todayShown ? QCoreApplication::translate("TMDIChild", "Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.")
                                      : QCoreApplication::translate("TMDIChild", "First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.");
    QString text = values.arg(shortDateText(date), percent(day, kPeriods[0]), percent(day, kPeriods[1]),
                              percent(day, kPeriods[2]));
    // Counts from the day described, not always the chart's first, so day and date must both have
    // moved by the same k.
    const auto critical = [&](int period) { return shortDateText(date + daysToCriticalDay(day, period)); };
    text += QLatin1Char(' ')
        + QCoreApplication::translate("TMDIChild", "Next critical days: Physical %1, Emotional %2, Intellectual %3.")
              .arg(critical(kPeriods[0]), critical(kPeriods[1]), critical(kPeriods[2]));
    // A null name means nobody to compare with; an empty but non-null one still adds the sentence.
    if (!who.isNull())
        text += QLatin1Char(' ')
            + QCoreApplication::translate("TMDIChild", "Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.")
                  .arg(who, compatibility(birthDelta, kPeriods[0]), compatibility(birthDelta, kPeriods[1]),
                       compatibility(birthDelta, kPeriods[2]));
    return text;
}

QString valuesText(double date, std::int64_t day, CycleSet cycles)
{
    if (cycles == CycleSet::primary())
        return valuesText(date, day);
    const QString values =
        eachCycle(cycles, QStringLiteral("   "), [&](Cycle c) { return percent(day, c) + QLatin1Char('%'); });
    // With no cycles the date stands alone, without the trailing gap.
    return values.isEmpty() ? shortDateText(date) : shortDateText(date) + QStringLiteral("   ") + values;
}

QString compatibilityText(const QString &who, std::int64_t birthDelta, CycleSet cycles)
{
    if (cycles == CycleSet::primary())
        return compatibilityText(who, birthDelta);
    // Values only, without names, to stay short; their order is that of cycles.list().
    QStringList parts;
    for (Cycle c : cycles.list())
        parts.append(compatibility(birthDelta, c) + QLatin1Char('%'));
    return QCoreApplication::translate("TMDIChild", "%1: %2", "name: the compatibility of each cycle shown")
        .arg(who, parts.join(QStringLiteral(" · ")));
}

QString chartDescription(double startDate, std::int32_t daysAlive, double today, CycleSet cycles, int span,
                         const QString &who, std::int64_t birthDelta)
{
    // The shorter form checks today against a fixed 30 days, so it is used only at the default
    // span; the primary cycles over another span go through the code below.
    if (cycles == CycleSet::primary() && span == kDefaultSpan)
        return chartDescription(startDate, daysAlive, today, who, birthDelta);
    // Without a cycle there are no values to read; the name says the rest.
    if (cycles.empty())
        return {};
    const std::int64_t offset = wholeDays(today) - wholeDays(startDate);
    // The last day shown is span - 1: an offset equal to span is already past the chart and gives
    // the first day's text.
    const bool todayShown = offset >= 0 && offset < span;
    const std::int64_t k = todayShown ? offset : 0;
    const std::int64_t day = std::int64_t(daysAlive) + k;
    const double date = startDate + double(k);
    // The separator is translatable too, as not every language lists things with a comma and a
    // space.
    const QString comma = QCoreApplication::translate("TMDIChild", ", ", "between the cycles of a chart's description");
    QString text = (todayShown ? QCoreApplication::translate("TMDIChild", "Today, %1: %2.")
                               : QCoreApplication::translate("TMDIChild", "First day, %1: %2."))
                       .arg(shortDateText(date),
                            eachCycle(cycles, comma, [&](Cycle c) { return percent(day, c) + QLatin1Char('%'); }));
    text += QLatin1Char(' ')
            + QCoreApplication::translate("TMDIChild", "Next critical days: %1.")
                  .arg(eachCycle(cycles, comma,
                                 [&](Cycle c) { return shortDateText(date + daysToCriticalDay(day, c)); }));
    if (!who.isNull())
        text += QLatin1Char(' ')
            + QCoreApplication::translate("TMDIChild", "Compatibility with %1: %2.")
                  .arg(who, eachCycle(cycles, comma,
                                      [&](Cycle c) { return compatibility(birthDelta, c) + QLatin1Char('%'); }));
    return text;
}

} // namespace omq

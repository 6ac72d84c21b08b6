#include "ChartReading.h"

#include "Locale.h"
#include "curve.h"
#include "datevalue.h"
#include "reading.h"

#include <QCoreApplication>

namespace omq {

namespace {
QString percent(std::int64_t day, int period)
{
    return signedPercent(cyclePercent(day, period));
}

QString compatibility(std::int64_t birthDelta, int period)
{
    return QString::number(compatibilityPercent(birthDelta, period));
}
} // namespace

QString signedPercent(int percent)
{
    return percent > 0 ? QLatin1Char('+') + QString::number(percent) : QString::number(percent);
}

QString valuesText(double date, std::int64_t day)
{
    return QCoreApplication::translate("TMDIChild", "%1   Physical %2%   Emotional %3%   Intellectual %4%")
        .arg(shortDateText(date), percent(day, kPeriods[0]), percent(day, kPeriods[1]), percent(day, kPeriods[2]));
}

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
    const std::int64_t offset = wholeDays(today) - wholeDays(startDate);
    const bool todayShown = offset >= 0 && offset < 30;
    const std::int64_t k = todayShown ? offset : 0;
    const std::int64_t day = std::int64_t(daysAlive) + k;
    const double date = startDate + double(k);
    const QString values = todayShown ? QCoreApplication::translate("TMDIChild", "Today, %1: Physical %2%, Emotional %3%, Intellectual %4%.")
                                      : QCoreApplication::translate("TMDIChild", "First day, %1: Physical %2%, Emotional %3%, Intellectual %4%.");
    QString text = values.arg(shortDateText(date), percent(day, kPeriods[0]), percent(day, kPeriods[1]),
                              percent(day, kPeriods[2]));
    const auto critical = [&](int period) { return shortDateText(date + daysToCriticalDay(day, period)); };
    text += QLatin1Char(' ')
        + QCoreApplication::translate("TMDIChild", "Next critical days: Physical %1, Emotional %2, Intellectual %3.")
              .arg(critical(kPeriods[0]), critical(kPeriods[1]), critical(kPeriods[2]));
    if (!who.isNull())
        text += QLatin1Char(' ')
            + QCoreApplication::translate("TMDIChild", "Compatibility with %1: Physical %2%, Emotional %3%, Intellectual %4%.")
                  .arg(who, compatibility(birthDelta, kPeriods[0]), compatibility(birthDelta, kPeriods[1]),
                       compatibility(birthDelta, kPeriods[2]));
    return text;
}

} // namespace omq

#include "Locale.h"

#include <QFile>
#include <QLocale>

namespace omq {

namespace {
// QDate's Julian day of 30 December 1899.
constexpr qint64 kJulianDayOfZero = 2415019;
} // namespace

ShortDateFormat systemShortDateFormat()
{
    return ShortDateFormat::fromLocalePattern(QLocale().dateFormat(QLocale::ShortFormat).toStdString());
}

QString shortDateText(DateValue value)
{
    return QString::fromStdString(systemShortDateFormat().format(value));
}

QString fileDateText(DateValue value)
{
    return QString::fromStdString(systemShortDateFormat().withFourDigitYear().format(value));
}

DateValue parseShortDate(const std::string &bytes)
{
    return systemShortDateFormat().parse(bytes, currentYear());
}

QDate toQDate(DateValue value)
{
    return QDate::fromJulianDay(wholeDays(value) + kJulianDayOfZero);
}

DateValue fromQDate(const QDate &date)
{
    return static_cast<DateValue>(date.toJulianDay() - kJulianDayOfZero);
}

std::string toBytes(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

QString fromBytes(const std::string &bytes)
{
    return QString::fromLocal8Bit(bytes.data(), qsizetype(bytes.size()));
}

std::filesystem::path toPath(const QString &fileName)
{
#if defined(_WIN32)
    return std::filesystem::path(fileName.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(fileName).toStdString());
#endif
}

} // namespace omq

/*
 * Date texts and parsing here share one format, built anew from the default QLocale at each call,
 * so a changed locale takes effect at once. Text crosses to bytes and back through encodeText and
 * decodeBytes, which toPath also relies on outside Windows.
 */
#include "Locale.h"

#include "bytetext.h"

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
    // Day 0 gives 30 December 1899 and day 2 gives 1 January 1900; fromQDate subtracts the same
    // offset.
    return QDate::fromJulianDay(wholeDays(value) + kJulianDayOfZero);
}

DateValue fromQDate(const QDate &date)
{
    return static_cast<DateValue>(date.toJulianDay() - kJulianDayOfZero);
}

std::string toBytes(const QString &text)
{
    // Passing the length keeps a zero character inside the text from ending it.
    return encodeText(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
}

QString fromBytes(const std::string &bytes)
{
    const std::u16string text = decodeBytes(bytes);
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

QString displayText(const QString &text)
{
    QString shown = text;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // A whole pair such as D83D DE00 stays, and the extra step keeps its low half from being
        // taken for a lone one.
        if (shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate())
            ++i;
        else if (shown[i].isSurrogate())
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

std::filesystem::path toPath(const QString &fileName)
{
#if defined(_WIN32)
    return std::filesystem::path(fileName.toStdWString());
#else
    return std::filesystem::path(toBytes(fileName));
#endif
}

} // namespace omq

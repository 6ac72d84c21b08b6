#pragma once
// Glue between the core's rules and Qt: the system's short date format, date
// values and QDate, text and the 8-bit bytes that files hold.
#include "shortdate.h"

#include <QDate>
#include <QString>

#include <filesystem>
#include <string>

namespace omq {

// The short date format of the current locale (QLocale's default).
ShortDateFormat systemShortDateFormat();

// Short date text as the system writes it, and with a four-digit year as
// files and date pickers write it.
QString shortDateText(DateValue value);
QString fileDateText(DateValue value);

// Throws omq::Error "'<text>' is not a valid date".
DateValue parseShortDate(const std::string &bytes);

QDate toQDate(DateValue value);
DateValue fromQDate(const QDate &date);

// Text and the system's 8-bit bytes (UTF-8), losing nothing: a byte that is
// not UTF-8 is held as a lone surrogate that turns back into it (bytetext.h),
// and Qt draws it as a replacement character.
std::string toBytes(const QString &text);
QString fromBytes(const std::string &bytes);

// The text with each lone surrogate replaced by U+FFFD, for places that would
// turn it into something else (window captions go to the system as UTF-8).
QString displayText(const QString &text);

// A file name as the system takes it: the bytes it came from, when it came
// from fromBytes.
std::filesystem::path toPath(const QString &fileName);

} // namespace omq

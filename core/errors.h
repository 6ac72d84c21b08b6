#pragma once
// Errors carry the exact text the user sees; the window layer shows them.
#include <stdexcept>
#include <string>

// Marks a message for Qt's translation tools, which read it as
// QT_TRANSLATE_NOOP; the core itself never translates. The window layer
// looks a message's pattern up in that context before it fills it in.
#define OMQ_TRANSLATE_NOOP(context, text) text

namespace omq {

class Error : public std::runtime_error {
public:
    // A message shown as it stands.
    explicit Error(const std::string &message)
        : std::runtime_error(message), message_(message), pattern_(message) {}
    // A message made of a pattern with one "%s" or "%d" and the text that
    // goes in its place (see formatMessage).
    Error(const std::string &pattern, const std::string &argument);
    // The whole text; what() stops at a NUL that a file may have put in it.
    const std::string &message() const { return message_; }
    // What the window layer translates: the pattern, then the argument in it.
    const std::string &pattern() const { return pattern_; }
    const std::string &argument() const { return argument_; }
    bool hasArgument() const { return hasArgument_; }

private:
    std::string message_;
    std::string pattern_;
    std::string argument_;
    bool hasArgument_ = false;
};

// A failed file operation. The code picks the message (see ioErrorMessage).
class IoError : public Error {
public:
    explicit IoError(int code);
    int code() const { return code_; }

private:
    int code_;
};

// Codes with a message of their own.
namespace io {
constexpr int FileNotFound = 2;
constexpr int InvalidFilename = 3;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int ReadBeyondEnd = 100;
constexpr int DiskFull = 101;
constexpr int InvalidNumericInput = 106;
// What a full disk reports; shown as a plain numbered error.
constexpr int DiskFullOs = 112;
} // namespace io

std::string ioErrorMessage(int code);

// Replaces the first "%s" (or "%d") in pattern by arg.
std::string formatMessage(const std::string &pattern, const std::string &arg);

// The error display ends a text with a period unless it is empty or its
// last character sorts at or below "." (so "!" and "." end it already).
// A language whose sentences end otherwise gives its own stop, which is
// not doubled either.
std::string withPeriod(const std::string &text, const std::string &stop = ".");

// Texts of the program's own.
namespace msg {
inline const char *const AppTitle = "Omnira Biorhythm Quendar";
inline const char *const InvalidDate = OMQ_TRANSLATE_NOOP("Messages", "'%s' is not a valid date");
inline const char *const InvalidInteger = OMQ_TRANSLATE_NOOP("Messages", "'%s' is not a valid integer value");
inline const char *const BirthAfterStart = OMQ_TRANSLATE_NOOP(
    "Messages", "The date of your birthday cannot be higher than the starting date!Please enter a new date!");
inline const char *const NoDefaultPrinter =
    OMQ_TRANSLATE_NOOP("Messages", "There is no default printer currently selected");
inline const char *const PrinterNotValid = OMQ_TRANSLATE_NOOP("Messages", "Printer selected is not valid");
inline const char *const PrintingInProgress = OMQ_TRANSLATE_NOOP("Messages", "Printing in progress");
inline const char *const PrintModuleMissing =
    OMQ_TRANSLATE_NOOP("Messages", "'%s' cannot be loaded: printing and SVG pictures need it");
inline const char *const LineTooLong = OMQ_TRANSLATE_NOOP("Messages", "Line too long");
// Pictures of a chart and the command line that writes them.
inline const char *const UnknownPictureType =
    OMQ_TRANSLATE_NOOP("Messages", "'%s' has no picture type: end its name in .png, .svg or .pdf");
inline const char *const InvalidPictureSize = OMQ_TRANSLATE_NOOP(
    "Messages", "'%s' is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384");
inline const char *const InvalidPictureScale = OMQ_TRANSLATE_NOOP(
    "Messages", "'%s' is not a valid scale: give a number from 1 to 4, such as 2 or 1.5");
inline const char *const ScaledPictureTooLarge = OMQ_TRANSLATE_NOOP(
    "Messages", "At this scale the picture would be %s pixels: give a smaller size or scale, up to 16384 pixels a side");
inline const char *const ScaleNeedsPng = OMQ_TRANSLATE_NOOP("Messages", "--scale works only with a .png picture");
inline const char *const ExportNeedsChart =
    OMQ_TRANSLATE_NOOP("Messages", "--export needs a chart file, or --name, --birth and --start");
inline const char *const ExportOneChart =
    OMQ_TRANSLATE_NOOP("Messages", "--export draws one chart: give one chart file, or --name, --birth and --start");
inline const char *const OptionNeedsExport = OMQ_TRANSLATE_NOOP("Messages", "%s works only with --export");
inline const char *const PictureTooLarge =
    OMQ_TRANSLATE_NOOP("Messages", "Not enough memory for a picture of this size");
// The program's own files in the configuration folder.
inline const char *const FileTooLarge = OMQ_TRANSLATE_NOOP("Messages", "File too large");
inline const char *const FileLocked = OMQ_TRANSLATE_NOOP("Messages", "File locked by another program");
inline const char *const OutOfMemory = OMQ_TRANSLATE_NOOP("Messages", "Not enough memory");
// The days ahead.
inline const char *const DaysOutOfRange =
    OMQ_TRANSLATE_NOOP("Messages", "The days must lie within the years 1601 to 9999");
inline const char *const FirstDayAfterLast =
    OMQ_TRANSLATE_NOOP("Messages", "The first day cannot be later than the last day");
// Reminders at login.
inline const char *const RemindAlone =
    OMQ_TRANSLATE_NOOP("Messages", "--remind takes no chart files and no other options");
// What a chart shows: its cycles and its span.
inline const char *const NotACycle = OMQ_TRANSLATE_NOOP(
    "Messages", "'%s' is not a cycle: give one or more of physical, emotional, intellectual, intuitive, aesthetic, "
                "awareness, spiritual, passion, mastery and wisdom, separated by commas");
inline const char *const NotASpan =
    OMQ_TRANSLATE_NOOP("Messages", "'%s' is not a span: give 7, 14, 30, 60, 90, 180 or 365 days");
} // namespace msg

} // namespace omq

#pragma once
// Errors carry the exact text the user sees; the window layer shows them.
#include <stdexcept>
#include <string>

namespace omq {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string &message) : std::runtime_error(message), message_(message) {}
    // The whole text; what() stops at a NUL that a file may have put in it.
    const std::string &message() const { return message_; }

private:
    std::string message_;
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
std::string withPeriod(const std::string &text);

// Texts of the program's own.
namespace msg {
inline const char *const AppTitle = "Omnira Biorhythm Quendar";
inline const char *const InvalidDate = "'%s' is not a valid date";
inline const char *const InvalidInteger = "'%s' is not a valid integer value";
inline const char *const BirthAfterStart =
    "The date of your birthday cannot be higher than the starting date!Please enter a new date!";
inline const char *const NoDefaultPrinter = "There is no default printer currently selected";
inline const char *const PrinterNotValid = "Printer selected is not valid";
inline const char *const PrintingInProgress = "Printing in progress";
// Pictures of a chart and the command line that writes them.
inline const char *const UnknownPictureType = "'%s' has no picture type: end its name in .png, .svg or .pdf";
inline const char *const InvalidPictureSize =
    "'%s' is not a valid size: give width x height, such as 414x184, from 21x1 to 16384x16384";
inline const char *const ExportNeedsChart = "--export needs a chart file, or --name, --birth and --start";
inline const char *const ExportOneChart = "--export draws one chart: give one chart file, or --name, --birth and --start";
inline const char *const OptionNeedsExport = "%s works only with --export";
inline const char *const PictureTooLarge = "Not enough memory for a picture of this size";
} // namespace msg

} // namespace omq

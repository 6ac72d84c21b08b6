/*
 * Builds the texts of errors and keeps each pattern beside its argument, so that a message can be
 * translated before it is filled in. I/O codes go through ioErrorPattern, whose default is the one
 * pattern with a number in it; IoError stores an argument just for that one.
 */
#include "errors.h"

namespace omq {

namespace {
// The message pattern for an I/O error code; the numbered one takes the code.
const char *ioErrorPattern(int code)
{
    switch (code) {
    case io::FileNotFound: return OMQ_TRANSLATE_NOOP("Messages", "File not found");
    case io::InvalidFilename: return OMQ_TRANSLATE_NOOP("Messages", "Invalid filename");
    case io::TooManyOpenFiles: return OMQ_TRANSLATE_NOOP("Messages", "Too many open files");
    case io::AccessDenied: return OMQ_TRANSLATE_NOOP("Messages", "File access denied");
    case io::ReadBeyondEnd: return OMQ_TRANSLATE_NOOP("Messages", "Read beyond end of file");
    case io::DiskFull: return OMQ_TRANSLATE_NOOP("Messages", "Disk full");
    case io::InvalidNumericInput: return OMQ_TRANSLATE_NOOP("Messages", "Invalid numeric input");
    default: return OMQ_TRANSLATE_NOOP("Messages", "I/O error %d");
    }
}

bool isNumbered(int code)
{
    return std::string(ioErrorPattern(code)).find("%d") != std::string::npos;
}
} // namespace

// The delegated constructor sets both message_ and pattern_ to the filled text; the body then puts
// the raw pattern back.
Error::Error(const std::string &pattern, const std::string &argument)
    : Error(formatMessage(pattern, argument))
{
    pattern_ = pattern;
    argument_ = argument;
    hasArgument_ = true;
}

std::string ioErrorMessage(int code)
{
    return formatMessage(ioErrorPattern(code), std::to_string(code));
}

IoError::IoError(int code)
    : Error(isNumbered(code) ? Error(ioErrorPattern(code), std::to_string(code)) : Error(ioErrorPattern(code))),
      code_(code)
{
}

std::string formatMessage(const std::string &pattern, const std::string &arg)
{
    std::string out = pattern;
    for (const char *spec : {"%s", "%d"}) {
        const auto at = out.find(spec);
        // Returning after one replacement leaves a "%s" or "%d" inside arg untouched.
        if (at != std::string::npos)
            return out.replace(at, 2, arg);
    }
    return out;
}

std::string withPeriod(const std::string &text, const std::string &stop)
{
    // The cast matters where char is signed: a UTF-8 byte above 127 would be negative and pass as
    // an ending. "?" sorts above "." and still gets a stop.
    if (text.empty() || static_cast<unsigned char>(text.back()) <= '.')
        return text;
    if (text.size() >= stop.size() && text.compare(text.size() - stop.size(), stop.size(), stop) == 0)
        return text;
    return text + stop;
}

} // namespace omq

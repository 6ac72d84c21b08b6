#include "errors.h"

namespace omq {

std::string ioErrorMessage(int code)
{
    switch (code) {
    case io::FileNotFound: return "File not found";
    case io::InvalidFilename: return "Invalid filename";
    case io::TooManyOpenFiles: return "Too many open files";
    case io::AccessDenied: return "File access denied";
    case io::ReadBeyondEnd: return "Read beyond end of file";
    case io::DiskFull: return "Disk full";
    case io::InvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
    }
}

IoError::IoError(int code) : Error(ioErrorMessage(code)), code_(code) {}

std::string formatMessage(const std::string &pattern, const std::string &arg)
{
    std::string out = pattern;
    for (const char *spec : {"%s", "%d"}) {
        const auto at = out.find(spec);
        if (at != std::string::npos)
            return out.replace(at, 2, arg);
    }
    return out;
}

std::string withPeriod(const std::string &text)
{
    if (text.empty() || static_cast<unsigned char>(text.back()) <= '.')
        return text;
    return text + '.';
}

} // namespace omq

/*
 * Reads and replaces small settings files, with plain system reads on the way in and TextWriter on
 * the way out. An absent file comes back as nullopt rather than an error, an empty one as an empty
 * string.
 */
#include "configfile.h"

#include "errors.h"
#include "textfile.h"

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace omq {

std::optional<std::string> readConfigFile(const std::filesystem::path &path)
{
    int fd;
    try {
        fd = openPlainFile(path);
    } catch (const IoError &e) {
        // No file, or not even its folder yet: no settings.
        std::error_code ec;
        // ec is set when the check of the folder itself fails; the original error is then passed
        // on, not taken for a missing folder.
        if (e.code() == io::FileNotFound
            || (e.code() == io::InvalidFilename && !std::filesystem::exists(path.parent_path(), ec) && !ec))
            return std::nullopt;
        throw;
    }
    // One byte past the bound tells a file too large without reading it.
    std::string bytes(kMaxConfigFileSize + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, &bytes[got], bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // errno is saved first because close may overwrite it.
            const int err = errno;
            ::close(fd);
            throw IoError(ioErrorCode(err, path));
        }
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    ::close(fd);
    if (got > kMaxConfigFileSize)
        throw Error(msg::FileTooLarge);
    bytes.resize(got);
    return bytes;
}

void writeConfigFile(const std::filesystem::path &path, std::string_view bytes)
{
    TextWriter file(path);
    file.write(bytes);
    file.close();
}

} // namespace omq

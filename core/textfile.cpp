#include "textfile.h"

#include "errors.h"

#include <cerrno>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define OMQ_HAVE_FSYNC 1
#elif defined(_WIN32)
#include <io.h>
#endif

namespace fs = std::filesystem;

namespace omq {

namespace {
constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;
constexpr std::size_t kChunk = 4096;

bool syncToDisk(std::FILE *f)
{
#if defined(OMQ_HAVE_FSYNC)
    return ::fsync(fileno(f)) == 0;
#elif defined(_WIN32)
    return ::_commit(_fileno(f)) == 0;
#else
    (void)f;
    return true;
#endif
}

int lastErrno(int fallback = EIO)
{
    return errno ? errno : fallback;
}
} // namespace

int ioErrorCode(int err, const fs::path &path)
{
    switch (err) {
    case ENOENT: {
        // A missing folder reads differently from a missing file.
        std::error_code ec;
        const fs::path parent = path.parent_path();
        if (!parent.empty() && !fs::is_directory(parent, ec))
            return io::InvalidFilename;
        return io::FileNotFound;
    }
    case ENOTDIR:
        return io::InvalidFilename;
    case EMFILE:
    case ENFILE:
        return io::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return io::AccessDenied;
    case ENOSPC:
#if defined(EDQUOT)
    case EDQUOT:
#endif
        return io::DiskFullOs;
    default:
        return err;
    }
}

std::FILE *openFile(const fs::path &path, const char *mode)
{
#if defined(_WIN32)
    std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
    return ::_wfopen(path.c_str(), wmode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

// ---- reading ----

TextReader::TextReader(const fs::path &path) : path_(path)
{
    errno = 0;
    file_ = openFile(path, "rb");
    if (!file_)
        throw IoError(ioErrorCode(lastErrno(), path));
    // Some systems open a folder for reading; refuse it here, as others do.
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::fclose(file_);
        file_ = nullptr;
        throw IoError(io::AccessDenied);
    }
}

TextReader TextReader::fromBytes(std::string bytes)
{
    TextReader r;
    r.buffer_ = std::move(bytes);
    return r;
}

TextReader::TextReader(TextReader &&other) noexcept
    : file_(other.file_), path_(std::move(other.path_)), buffer_(std::move(other.buffer_)),
      pos_(other.pos_), atEnd_(other.atEnd_)
{
    other.file_ = nullptr;
}

TextReader::~TextReader()
{
    if (file_)
        std::fclose(file_);
}

bool TextReader::fill()
{
    if (!file_)
        return false;
    buffer_.resize(kChunk);
    errno = 0;
    const std::size_t got = std::fread(&buffer_[0], 1, kChunk, file_);
    buffer_.resize(got);
    pos_ = 0;
    if (got == 0) {
        if (std::ferror(file_))
            throw IoError(ioErrorCode(lastErrno(), path_));
        return false;
    }
    return true;
}

int TextReader::peek()
{
    if (atEnd_)
        return -1;
    if (pos_ >= buffer_.size() && !fill()) {
        atEnd_ = true;
        return -1;
    }
    const char c = buffer_[pos_];
    if (c == kCtrlZ) {
        atEnd_ = true;
        return -1;
    }
    return static_cast<unsigned char>(c);
}

int TextReader::next()
{
    const int c = peek();
    if (c >= 0)
        ++pos_;
    return c;
}

std::string TextReader::readLine()
{
    std::string line;
    for (;;) {
        const int c = next();
        if (c < 0)
            return line;
        if (c == kCR) {
            if (peek() == kLF)
                ++pos_;
            return line;
        }
        line += static_cast<char>(c);
    }
}

void TextReader::close()
{
    if (!file_)
        return;
    std::FILE *f = file_;
    file_ = nullptr;
    errno = 0;
    if (std::fclose(f) != 0)
        throw IoError(ioErrorCode(lastErrno(), path_));
}

// ---- writing ----

TextWriter::TextWriter(const fs::path &path, bool sync) : target_(path), sync_(sync)
{
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // Devices and pipes cannot be replaced: write to them directly.
        // A folder given as the file fails here with "access denied".
        errno = 0;
        file_ = openFile(path, "wb");
        if (!file_)
            throw IoError(ioErrorCode(lastErrno(), path));
        return;
    }
    if (fs::exists(status)) {
        // The file is replaced by a rename, which would pass over a file that
        // may not be written: ask for write access first.
        errno = 0;
        std::FILE *probe = openFile(path, "r+b");
        if (!probe)
            throw IoError(ioErrorCode(lastErrno(), path));
        std::fclose(probe);
        // Follow a link so that the link stays and its file is replaced.
        const fs::path real = fs::canonical(path, ec);
        if (!ec)
            target_ = real;
    }
    std::random_device rd;
    std::mt19937 gen(rd());
    std::uniform_int_distribution<unsigned> dist(0, 0xFFFFFF);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%06x~", dist(gen));
        fs::path temp = target_;
        temp += suffix;
        errno = 0;
        file_ = openFile(temp, "wbx");
        if (file_) {
            temp_ = temp;
            if (fs::exists(status)) {
                fs::permissions(temp_, fs::status(target_, ec).permissions(), ec);
            }
            return;
        }
        if (errno != EEXIST)
            throw IoError(ioErrorCode(lastErrno(), path));
    }
    throw IoError(ioErrorCode(EEXIST, path));
}

TextWriter::~TextWriter()
{
    if (file_) {
        std::fclose(file_);
        if (!temp_.empty()) {
            std::error_code ec;
            fs::remove(temp_, ec);
        }
    }
}

void TextWriter::fail(int err)
{
    std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
    }
    throw IoError(ioErrorCode(err, target_));
}

void TextWriter::writeLine(std::string_view text)
{
    if (!file_)
        throw IoError(EBADF);
    errno = 0;
    if ((!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        || std::fwrite("\r\n", 1, 2, file_) != 2)
        fail(lastErrno());
}

void TextWriter::write(std::string_view bytes)
{
    if (!file_)
        throw IoError(EBADF);
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        fail(lastErrno());
}

void TextWriter::close()
{
    if (!file_)
        return;
    errno = 0;
    if (std::fflush(file_) != 0)
        fail(lastErrno());
    if (!temp_.empty() && sync_ && !syncToDisk(file_))
        fail(lastErrno());
    std::FILE *f = file_;
    file_ = nullptr;
    errno = 0;
    if (std::fclose(f) != 0) {
        const int err = lastErrno();
        if (!temp_.empty()) {
            std::error_code ec;
            fs::remove(temp_, ec);
        }
        throw IoError(ioErrorCode(err, target_));
    }
    if (temp_.empty())
        return;
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp_, ignored);
        throw IoError(ioErrorCode(ec.value(), target_));
    }
}

} // namespace omq

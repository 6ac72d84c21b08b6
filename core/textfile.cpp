#include "textfile.h"

#include "errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace omq {

namespace {
constexpr char kCR = 13;
constexpr char kLF = 10;
constexpr char kCtrlZ = 26;
constexpr std::size_t kChunk = 4096;
// Symbolic links followed before a name counts as a loop, as the kernel does.
constexpr int kMaxLinks = 40;

// Temporaries are ".omq-save-" + 16 hex digits + ".tmp": a name no one else
// makes, short enough for any folder.
constexpr std::string_view kTempPrefix = ".omq-save-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::size_t kTempDigits = 16;

bool unnamedTemporaries = true;

int lastErrno()
{
    return errno ? errno : EIO;
}

fs::path folderOf(const fs::path &path)
{
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

std::string temporaryName()
{
    static std::mt19937_64 gen(std::random_device{}() ^ (std::uint64_t(::getpid()) << 32));
    char digits[kTempDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(gen()));
    return std::string(kTempPrefix) + digits + std::string(kTempSuffix);
}

bool isTemporaryName(std::string_view name)
{
    if (name.size() != kTempPrefix.size() + kTempDigits + kTempSuffix.size()
        || name.substr(0, kTempPrefix.size()) != kTempPrefix
        || name.substr(name.size() - kTempSuffix.size()) != kTempSuffix)
        return false;
    for (char c : name.substr(kTempPrefix.size(), kTempDigits))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a name leads to through symbolic links, also when the last link
// points at nothing yet.
fs::path followLinks(const fs::path &path)
{
    fs::path p = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        if (hops == kMaxLinks)
            throw IoError(ioErrorCode(ELOOP, path));
        std::string target(std::size_t(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), &target[0], target.size());
        if (n < 0)
            throw IoError(ioErrorCode(lastErrno(), path));
        if (std::size_t(n) == target.size()) // grew meanwhile: read it again
            continue;
        target.resize(std::size_t(n));
        const fs::path next(target);
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// Removes the temporaries that saves killed before their end left in folder.
// A temporary of a running save is locked by it; a killed one's lock is gone
// with its process. Anything else is left alone. Also syncs the folder, so
// that the rename just made is on the disk.
void removeStaleTemporaries(const fs::path &folder) noexcept
{
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() && held.st_nlink == 1
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::fsync(dirFd);
    ::closedir(dir);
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
    case ENXIO: // a socket, or a device that is not there: no plain file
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

// ---- reading ----

int openPlainFile(const fs::path &path)
{
    // Not blocking, so that a FIFO does not wait for a writer before it is
    // seen to be one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw IoError(ioErrorCode(lastErrno(), path));
    struct stat st {};
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = ioErrorCode(lastErrno(), path);
    else if (!S_ISREG(st.st_mode))
        err = io::AccessDenied;
    else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        err = ioErrorCode(lastErrno(), path);
    if (err) {
        ::close(fd);
        throw IoError(err);
    }
    return fd;
}

TextReader::TextReader(const fs::path &path) : fd_(openPlainFile(path)), path_(path)
{
}

TextReader TextReader::fromBytes(std::string bytes)
{
    TextReader r;
    r.buffer_ = std::move(bytes);
    return r;
}

TextReader::TextReader(TextReader &&other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), buffer_(std::move(other.buffer_)), pos_(other.pos_),
      atEnd_(other.atEnd_), tooLong_(other.tooLong_)
{
    other.fd_ = -1;
}

TextReader::~TextReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool TextReader::fill()
{
    if (fd_ < 0)
        return false;
    buffer_.resize(kChunk);
    ssize_t got;
    do
        got = ::read(fd_, &buffer_[0], kChunk);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        const int err = lastErrno();
        buffer_.clear();
        throw IoError(ioErrorCode(err, path_));
    }
    buffer_.resize(std::size_t(got));
    pos_ = 0;
    return got > 0;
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

std::string TextReader::readLine()
{
    if (tooLong_)
        throw Error(msg::LineTooLong);
    std::string line;
    for (;;) {
        if (atEnd_)
            return line;
        if (pos_ >= buffer_.size() && !fill()) {
            atEnd_ = true;
            return line;
        }
        // The text up to the next CR or Ctrl-Z in the buffer, in one piece.
        const char *begin = buffer_.data() + pos_, *stop = buffer_.data() + buffer_.size(), *end = begin;
        while (end != stop && *end != kCR && *end != kCtrlZ)
            ++end;
        const auto length = std::size_t(end - begin);
        if (line.size() + length > kMaxLineLength) {
            // Nothing more is read: the file is no text line file.
            tooLong_ = true;
            throw Error(msg::LineTooLong);
        }
        line.append(begin, length);
        pos_ += length;
        if (end == stop)
            continue;
        if (*end == kCtrlZ) {
            atEnd_ = true;
            return line;
        }
        ++pos_; // the CR
        if (peek() == kLF)
            ++pos_;
        return line;
    }
}

void TextReader::close()
{
    if (fd_ < 0)
        return;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        throw IoError(ioErrorCode(lastErrno(), path_));
}

// ---- writing ----

void TextWriter::setUnnamedTemporaries(bool allowed)
{
    unnamedTemporaries = allowed;
}

TextWriter::TextWriter(const fs::path &path, bool sync) : target_(followLinks(path)), sync_(sync)
{
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0) {
        existed_ = true;
        // Refused before opening: opening a FIFO for writing waits for a reader.
        if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode))
            throw IoError(io::AccessDenied);
        // Write access to the file itself is asked first: the rename would
        // pass over a file that may not be written.
        inPlaceFd_ = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (inPlaceFd_ < 0)
            throw IoError(ioErrorCode(lastErrno(), target_));
        if (::fstat(inPlaceFd_, &st) != 0)
            fail(lastErrno());
        if (S_ISCHR(st.st_mode)) {
            // A device is written in place, still without waiting.
            mode_ = Mode::Device;
            fd_ = inPlaceFd_;
            inPlaceFd_ = -1;
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            discard();
            throw IoError(io::AccessDenied);
        }
        const int flags = ::fcntl(inPlaceFd_, F_GETFL);
        if (flags < 0 || ::fcntl(inPlaceFd_, F_SETFL, flags & ~O_NONBLOCK) != 0)
            fail(lastErrno());
        owner_ = st.st_uid;
        group_ = st.st_gid;
        permissions_ = st.st_mode & 0777;
        if (st.st_nlink > 1) {
            // A rename would part this name from the others.
            useInPlace();
            return;
        }
    } else if (errno != ENOENT) {
        throw IoError(ioErrorCode(lastErrno(), target_));
    }
    createTemporary(folderOf(target_));
    if (mode_ == Mode::Replace && existed_)
        keepOwnerAndMode();
    if (mode_ == Mode::Replace && inPlaceFd_ >= 0) {
        ::close(inPlaceFd_);
        inPlaceFd_ = -1;
    }
}

void TextWriter::createTemporary(const fs::path &folder)
{
#if defined(O_TMPFILE)
    // Linked into the folder only once complete: a crash leaves nothing.
    // Linking goes through /proc.
    if (unnamedTemporaries && ::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            unnamed_ = true;
            return;
        }
        // Only a file system without them goes on to a named one.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            if (existed_ && (errno == EACCES || errno == EPERM)) {
                useInPlace();
                return;
            }
            fail(lastErrno());
        }
    }
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = folder / temporaryName();
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            if (errno == EEXIST)
                continue;
            if (existed_ && (errno == EACCES || errno == EPERM)) {
                useInPlace();
                return;
            }
            fail(lastErrno());
        }
        // Locked for as long as this save runs, so that no other save takes
        // it for a leftover. One that got in first removes it: try another.
        struct stat held {}, named {};
        const bool locked = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (locked && ::fstat(fd_, &held) == 0 && ::lstat(temp.c_str(), &named) == 0 && sameFile(held, named)) {
            temp_ = temp;
            return;
        }
        ::close(fd_);
        fd_ = -1;
    }
    fail(EEXIST);
}

void TextWriter::keepOwnerAndMode()
{
    // The replacement keeps the earlier file's owner, group and permissions;
    // where the system does not allow that, the file is written in place.
    bool kept = true;
    if (owner_ != ::geteuid() || group_ != ::getegid())
        kept = ::fchown(fd_, owner_, group_) == 0;
    if (kept)
        kept = ::fchmod(fd_, permissions_) == 0;
    if (!kept) {
        if (!temp_.empty())
            ::unlink(temp_.c_str());
        temp_.clear();
        ::close(fd_);
        fd_ = -1;
        unnamed_ = false;
        useInPlace();
    }
}

void TextWriter::useInPlace()
{
    mode_ = Mode::InPlace;
    fd_ = inPlaceFd_;
    inPlaceFd_ = -1;
}

TextWriter::~TextWriter()
{
    discard();
}

void TextWriter::discard() noexcept
{
    if (fd_ >= 0) {
        // Removed while still locked, so that no other save sees it free.
        if (!temp_.empty())
            ::unlink(temp_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
    if (inPlaceFd_ >= 0) {
        ::close(inPlaceFd_);
        inPlaceFd_ = -1;
    }
    temp_.clear();
}

void TextWriter::fail(int err)
{
    discard();
    throw IoError(ioErrorCode(err, target_));
}

void TextWriter::flushPending()
{
    if (!writeAll(fd_, pending_.data(), pending_.size()))
        fail(lastErrno());
    pending_.clear();
}

void TextWriter::writeLine(std::string_view text)
{
    if (fd_ < 0)
        throw IoError(EBADF);
    pending_.append(text);
    pending_.append("\r\n");
    // In place, nothing is written before everything is known.
    if (mode_ != Mode::InPlace && pending_.size() >= kChunk)
        flushPending();
}

void TextWriter::write(std::string_view bytes)
{
    if (fd_ < 0)
        throw IoError(EBADF);
    pending_.append(bytes);
    if (mode_ != Mode::InPlace && pending_.size() >= kChunk)
        flushPending();
}

void TextWriter::close()
{
    if (fd_ < 0)
        return;
    switch (mode_) {
    case Mode::Device:
        flushPending();
        break;
    case Mode::InPlace:
        finishInPlace();
        break;
    case Mode::Replace:
        finishReplace();
        break;
    }
    const int fd = fd_;
    fd_ = -1;
    temp_.clear();
    if (::close(fd) != 0 && errno != EINTR)
        throw IoError(ioErrorCode(lastErrno(), target_));
    if (mode_ == Mode::Replace)
        removeStaleTemporaries(folderOf(target_));
}

void TextWriter::finishReplace()
{
    flushPending();
    if (sync_ && ::fsync(fd_) != 0)
        fail(lastErrno());
#if defined(O_TMPFILE)
    if (unnamed_) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        // A new file gets its name at once; one that exists is replaced by a
        // rename from a name of our own, locked until it is gone.
        if (!existed_ && ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return;
        if (!existed_ && errno != EEXIST)
            fail(lastErrno());
        ::flock(fd_, LOCK_EX | LOCK_NB);
        for (int attempt = 0; temp_.empty(); ++attempt) {
            const fs::path temp = folderOf(target_) / temporaryName();
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0)
                temp_ = temp;
            else if (errno != EEXIST || attempt == 100)
                fail(lastErrno());
        }
    }
#endif
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        fail(lastErrno());
}

void TextWriter::finishInPlace()
{
    const auto size = static_cast<off_t>(pending_.size());
#if defined(__linux__)
    // Space first: a file that no longer fits is left as it was.
    if (size > 0 && ::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && (errno == ENOSPC || errno == EDQUOT))
        fail(errno);
#endif
    std::size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t n = ::pwrite(fd_, pending_.data() + done, pending_.size() - done, off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(lastErrno());
        }
        done += std::size_t(n);
    }
    pending_.clear();
    if (::ftruncate(fd_, size) != 0 || ::fsync(fd_) != 0)
        fail(lastErrno());
}

} // namespace omq

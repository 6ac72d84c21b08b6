#pragma once
// Text line files: written line by line with CR LF, read back line by line.
//
// Reading: a line runs to the next CR, Ctrl-Z or the end of the file; one LF
// right after a CR belongs to the line end, a lone LF stays in the text;
// Ctrl-Z ends the file; past the end every line reads empty. Bytes come back
// as they stand, NULs included. A line longer than kMaxLineLength ends
// reading with "Line too long", so no file costs more than that.
//
// Only plain files are read or replaced: a folder, FIFO, socket or device is
// refused at once ("File access denied"), and nothing ever waits on a file.
// A character device is the one exception for writing: it is written in
// place (so /dev/full reports a full disk), without waiting.
//
// Writing puts the file in place only once everything reached the disk, so a
// failure or a crash leaves the earlier file whole:
// - the new content goes to an unnamed temporary file in the target's folder
//   where the file system has them (Linux O_TMPFILE), elsewhere to a named
//   one ".omq-save-<16 hex digits>.tmp", and is renamed over the target;
// - a symbolic link is followed, also when its target does not exist yet:
//   the link stays and its target is written;
// - a file with several hard links, a file whose owner the new file could not
//   keep, and a writable file in a folder that is not writable are written in
//   place instead: space is reserved first, then the bytes are written,
//   the rest cut off and the file synced;
// - temporaries that a killed save left behind are removed by the next save
//   into that folder: only names of that pattern, plain files of our own
//   user that no running save holds locked.
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace omq {

// The I/O error code for an errno value from an operation on path.
int ioErrorCode(int err, const std::filesystem::path &path);

// Opens an existing plain file for reading, without ever waiting on it, and
// returns its descriptor; throws IoError (AccessDenied for anything else).
int openPlainFile(const std::filesystem::path &path);

class TextReader {
public:
    // The longest line read, in bytes: far above any name.
    static constexpr std::size_t kMaxLineLength = 131072;

    // Opens an existing plain file for reading; throws IoError.
    explicit TextReader(const std::filesystem::path &path);
    // Reads from bytes in memory instead of a file.
    static TextReader fromBytes(std::string bytes);

    TextReader(TextReader &&other) noexcept;
    TextReader &operator=(TextReader &&) = delete;
    TextReader(const TextReader &) = delete;
    ~TextReader();

    // Throws IoError, or omq::Error "Line too long" (and so at every later
    // call) for a line longer than kMaxLineLength.
    std::string readLine();
    // Closes the file; throws IoError when closing fails.
    void close();

private:
    TextReader() = default;
    int peek(); // the next byte, or -1 at the end
    bool fill();

    int fd_ = -1;
    std::filesystem::path path_;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool atEnd_ = false;
    bool tooLong_ = false;
};

class TextWriter {
public:
    // Creates the file anew for writing (see above); throws IoError. Unless
    // sync is false, close() waits until the data is on the disk before the
    // file takes its place; without, a power cut soon after may leave an
    // empty file, which suits files that can be made again.
    explicit TextWriter(const std::filesystem::path &path, bool sync = true);
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;
    // Without close() the earlier file stays as it was.
    ~TextWriter();

    void writeLine(std::string_view text);
    // Bytes as they stand, with no line end.
    void write(std::string_view bytes);
    // Flushes, syncs and puts the file in place; throws IoError.
    void close();

    // Whether unnamed temporaries are used where the file system has them;
    // tests turn it off to take the way other file systems need.
    static void setUnnamedTemporaries(bool allowed);

private:
    enum class Mode { Replace, InPlace, Device };

    void createTemporary(const std::filesystem::path &folder);
    void keepOwnerAndMode();
    void useInPlace();
    void flushPending();
    void finishReplace();
    void finishInPlace();
    void discard() noexcept;
    [[noreturn]] void fail(int err);

    std::filesystem::path target_; // links followed
    Mode mode_ = Mode::Replace;
    int fd_ = -1;
    int inPlaceFd_ = -1;           // the target, open for writing, while replacing it is still tried
    std::filesystem::path temp_;   // the named temporary, if any
    bool unnamed_ = false;         // fd_ is an unnamed temporary
    bool existed_ = false;
    bool sync_ = true;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    mode_t permissions_ = 0;
    std::string pending_;          // bytes not written yet; in place, all of them
};

} // namespace omq

#pragma once
// Text line files: written line by line with CR LF, read back line by line.
//
// Reading: a line runs to the next CR, Ctrl-Z or the end of the file; one LF
// right after a CR belongs to the line end, a lone LF stays in the text;
// Ctrl-Z ends the file; past the end every line reads empty. Bytes come back
// as they stand, NULs included.
//
// Writing replaces the file only once everything reached the disk, so a
// failure leaves the earlier file whole.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace omq {

// The I/O error code for an errno value from an operation on path.
int ioErrorCode(int err, const std::filesystem::path &path);

class TextReader {
public:
    // Opens an existing file for reading; throws IoError.
    explicit TextReader(const std::filesystem::path &path);
    // Reads from bytes in memory instead of a file.
    static TextReader fromBytes(std::string bytes);

    TextReader(TextReader &&other) noexcept;
    TextReader &operator=(TextReader &&) = delete;
    TextReader(const TextReader &) = delete;
    ~TextReader();

    std::string readLine();
    // Closes the file; throws IoError when closing fails.
    void close();

private:
    TextReader() = default;
    int next();   // next byte, or -1 at the end
    int peek();
    bool fill();

    std::FILE *file_ = nullptr;
    std::filesystem::path path_;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool atEnd_ = false;
};

class TextWriter {
public:
    // Creates the file anew for writing; throws IoError. Unless sync is
    // false, close() waits until the data is on the disk before the file
    // takes its place; without, a power cut soon after may leave an empty
    // file, which suits files that can be made again.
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

private:
    void fail(int err);

    std::filesystem::path target_;
    std::filesystem::path temp_; // empty when writing straight to target_
    std::FILE *file_ = nullptr;
    bool sync_ = true;
};

// Opens a file by path with a stdio mode, on every platform.
std::FILE *openFile(const std::filesystem::path &path, const char *mode);

} // namespace omq

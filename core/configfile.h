#pragma once
// The program's own small files in the user's configuration folder (the
// settings, and whatever joins them there). They follow the chart files'
// rules: only a plain file is read, never waiting on it, and no more than a
// bound, so that no file there can hang the program or fill its memory; a
// write replaces the whole file as Save does.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace omq {

// A settings file of this program is a few hundred bytes.
constexpr std::size_t kMaxConfigFileSize = 64 * 1024;

// The whole file, or nothing when there is no file (nor its folder). Throws IoError
// (AccessDenied for anything but a plain file) and Error(msg::FileTooLarge)
// past kMaxConfigFileSize, having read no more than that.
std::optional<std::string> readConfigFile(const std::filesystem::path &path);

// Replaces the file whole (see TextWriter); throws IoError.
void writeConfigFile(const std::filesystem::path &path, std::string_view bytes);

} // namespace omq

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing if there is no such file, or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Puts a file, for its owner alone, in the place of the old one in a single step, so that a kill or a power cut leaves
/// one or the other. False if the disk refuses; the old one is then untouched.
bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

/// A name beside `file` that is not yet taken, under which to keep it when it cannot be read.
std::filesystem::path NameForDamaged(const std::filesystem::path& file);

}  // namespace engine

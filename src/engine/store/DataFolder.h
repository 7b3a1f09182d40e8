#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The folder that a game saves in, held against a second game for as long as this object or its process lives.
class DataFolder {
public:
    /// `name` below `$XDG_DATA_HOME`, else below `~/.local/share`. Throws `std::runtime_error` if neither is known.
    static std::filesystem::path Default(std::string_view name);

    /// Creates the folder if need be, for its owner alone. Throws `std::runtime_error`, with a line for the user, if
    /// another game holds it or `path` is no folder. A full or read-only disk is no error here.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/store/Preferences.h"

struct sqlite3;

namespace engine {

/// One connection to the database behind `Preferences`. Every operation throws `PreferenceFile::Error`.
class PreferenceFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    struct Error : std::runtime_error {
        Error(const std::string& reason, bool isDamage) : runtime_error(reason), damaged(isDamage) {}
        /// The content is at fault, not the disk.
        bool damaged;
    };

    /// Opens the file for writing, and creates it for its owner alone if it is missing.
    static PreferenceFile Open(const std::filesystem::path& path);
    /// What a file holds that cannot be opened for writing; nothing if it cannot be read either.
    static Preferences::Values Peek(const std::filesystem::path& path);
    /// Renames the file and its log to a name that is not in use, and gives that name.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    /// Waits until what was committed has reached the disk. Any thread may call it.
    static void Sync(const std::filesystem::path& path) noexcept;

    Preferences::Values Load();
    /// In one transaction, stores each of `keys` that `values` has and deletes the others.
    void Store(const Keys& keys, const Preferences::Values& values);
    /// Closes the connection after folding the log into the main file. Destruction alone changes neither file.
    void Finish() noexcept;

private:
    PreferenceFile(const std::string& name, int flags, const char* fileSystem);
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine

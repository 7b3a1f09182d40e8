#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

}  // namespace

fs::path DataFolder::Default(std::string_view name) {
    if (const fs::path data = FolderIn("XDG_DATA_HOME"); !data.empty()) return data / name;
    if (const fs::path home = FolderIn("HOME"); !home.empty()) return home / ".local" / "share" / name;
    throw std::runtime_error("There is no home folder to save in: name one with --data-dir.");
}

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path)) {
    std::error_code ignored;
    if (fs::create_directories(path_, ignored)) fs::permissions(path_, fs::perms::owner_all, ignored);

    // The folder itself carries the lock: that needs no room on the disk, and ends with the process.
    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) {
        if (errno == ENOTDIR) throw std::runtime_error("Cannot save in " + path_.string() + ": it is not a folder.");
        return;
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        throw std::runtime_error("Another game is already running on " + path_.string() +
                                 ": close it, or choose another folder with --data-dir.");
    }
}

DataFolder::~DataFolder() {
    if (lock_ >= 0) close(lock_);
}

}  // namespace engine

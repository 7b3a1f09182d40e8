/*
 * Reads a file whole, replaces one by renaming a finished draft over it, and finds an unused name
 * for a damaged one.
 */
#include "engine/store/Files.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || std::filesystem::is_directory(file, error)) return std::nullopt;
    // One read of the stated size is many times faster, but the kernel's own files hold more or less than they state.
    const auto statedSize = std::filesystem::file_size(file, error);
    std::string content(error ? 0 : statedSize, '\0');
    content.resize(stream.read(content.data(), std::ssize(content)).gcount());
    std::ostringstream rest;
    // Picks up what lies beyond the stated size, or everything if that was 0. The buffer is read
    // directly, which works even after a short read has set the stream's fail bit.
    rest << stream.rdbuf();
    content += rest.view();
    return content;
}

std::filesystem::path NameForDamaged(const std::filesystem::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::filesystem::path name = file.string() + ".damaged-" + std::to_string(number);
        if (!std::filesystem::exists(name, ignored)) return name;
    }
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    const std::string draft = file.string() + ".new";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // missing content.
    const bool written =
        ::write(descriptor, content.data(), content.size()) == std::ssize(content) && ::fdatasync(descriptor) == 0;
    // Closing comes first in the condition so that it also happens after a failed write.
    if (::close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

}  // namespace engine

/*
 * Serves assets in two ways: files read from below a root folder, and values built by offered
 * functions. Such a value is made at its first `Find` and kept for later ones.
 */
#include "engine/core/Resources.h"

#include <map>

#include "engine/core/Lasting.h"
#include "engine/store/Files.h"

namespace engine {
namespace {

struct Offered {
    std::function<std::any()> make;
    std::any made;
};

struct ResourceTable {
    std::filesystem::path root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::map<std::pair<std::type_index, std::string>, Offered> offered;
};

}  // namespace

const std::filesystem::path& Resources::root() {
    return Lasting<ResourceTable>().root;
}

void Resources::SetRoot(std::filesystem::path folder) {
    Lasting<ResourceTable>().root = std::move(folder);
}

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    const auto relative = std::filesystem::path(path).lexically_normal();
    // Normalizing first brings any climb to the front: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" is read as "b".
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    return ReadWholeFile(root() / relative);
}

void Resources::Offer(std::type_index type, std::string path, std::function<std::any()> make) {
    // A repeated offer replaces the function and drops the value already made, so the next `Find`
    // builds afresh.
    Lasting<ResourceTable>().offered[{type, std::move(path)}] = {std::move(make), {}};
}

const std::any* Resources::Find(std::type_index type, std::string_view path) {
    auto& offered = Lasting<ResourceTable>().offered;
    const auto found = offered.find({type, std::string(path)});
    if (found == offered.end()) return nullptr;
    auto& [make, made] = found->second;
    if (!made.has_value()) made = make();
    // Map entries stay put as others are added, so the pointer outlasts later offers under other
    // keys.
    return &made;
}

}  // namespace engine

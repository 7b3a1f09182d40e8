#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

/// What the game ships, by path: files under `assets/`, and things built in code (templates, materials, tables).
class Resources {
public:
    /// The folder `assets` beside the program, unless another was set.
    static const std::filesystem::path& root();
    static void SetRoot(std::filesystem::path folder);

    /// The bytes of a file below the root; nothing if it is missing or `path` leads out of the root.
    static std::optional<std::string> ReadFile(std::string_view path);

    /// Offers a `T` under `path`. It is made when first loaded, and then kept.
    template <class T>
    static void Register(std::string path, std::function<T()> make) {
        Offer(typeid(T), std::move(path), [make = std::move(make)] { return std::any(make()); });
    }

    /// The `T` registered under `path`, if there is one.
    template <class T>
    static std::optional<T> Load(std::string_view path) {
        const std::any* found = Find(typeid(T), path);
        return found ? std::optional<T>(std::any_cast<const T&>(*found)) : std::nullopt;
    }

private:
    static void Offer(std::type_index type, std::string path, std::function<std::any()> make);
    static const std::any* Find(std::type_index type, std::string_view path);
};

}  // namespace engine

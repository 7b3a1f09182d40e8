#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The key-value store of everything that outlasts a launch. For the game's thread only.
///
/// It lives in memory until `Open` gives it a folder. From then on a value is in the file when its setter returns, so
/// killing the process loses nothing. While the disk is full or read-only, the user is told once, the values are kept
/// in memory, and they are written as soon as that is possible.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// The store's file within its folder.
    static constexpr const char* kFileName = "preferences.db";

    // A getter gives `fallback` for a key that is missing or holds another kind of value.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);

    /// Runs `writes`, and puts what they set or delete into the file at once, so that a kill leaves all of it or none.
    static void Together(const std::function<void()>& writes);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    static const Values& all();

    /// Loads what `folder` holds, beneath the values set so far. A damaged file is renamed and a new one begun.
    static void Open(const std::filesystem::path& folder);
    /// Writes what it can, waits for the disk, and is then an empty store in memory again.
    static void Close();

    /// Tries at once to write what a failing disk has held back. True if nothing is held back any more.
    static bool Flush();
    /// Once a frame: every two seconds of the engine's clock it calls `Flush`, and has another thread sync the file
    /// against a power cut.
    static void Maintain();
};

}  // namespace engine

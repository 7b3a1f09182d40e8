#pragma once

#include "engine/json/Json.h"
#include "engine/store/Preferences.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/time/TimeStamp.h"
#include "foundation/tools/TypeName.h"

namespace foundation {

/// Keeps JSON records in the preference store. Renaming a record's type changes its key, and so loses what is saved.
class SaveManager : public Singleton<SaveManager> {
public:
    /// The caller's key followed by the record's full type name, so that one key can serve several types.
    template <class T>
    static std::string StorageKey(std::string_view key) {
        return std::string(key) + FullTypeName(typeid(T));
    }

    template <class T>
    void Save(std::string_view key, const T& data) const {
        Preferences::SetText(StorageKey<T>(key), SaveAsJson(data));
    }
    /// Leaves `data` alone when nothing is stored. Throws `JsonError` for a text that is no `T`.
    template <class T>
    void Load(std::string_view key, T& data) const {
        LoadFromJson(key, data, Preferences::GetText(StorageKey<T>(key)));
    }
    /// As `Load`, but a text that cannot be read, or a value that is no text, leaves `data` alone too. It is copied to
    /// its key followed by `kUnreadableSuffix`, since the next save replaces it, and the player is told.
    template <class T>
    void LoadOrSetAside(std::string_view key, T& data) const {
        const std::string storageKey = StorageKey<T>(key);
        if (!HoldsTextOrNothing(storageKey)) return SetAside(storageKey);
        try {
            Load(key, data);
        } catch (const JsonError&) {
            SetAside(storageKey);
        }
    }
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    template <class T>
    bool HasSave(std::string_view key) const {
        return !Preferences::GetText(StorageKey<T>(key)).empty();
    }

    template <class T>
    std::string SaveAsJson(const T& data) const {
        return ToJson(data);
    }
    template <class T>
    void LoadFromJson(std::string_view /*key*/, T& data, std::string_view jsonData) const {
        if (auto record = FromJson<T>(jsonData)) data = std::move(*record);
    }

    /// Both empty the whole preference store, not only the records.
    void DeleteAll() const { Preferences::DeleteAll(); }
    void Init() const { DeleteAll(); }

    static std::int64_t GetTimeStamp() { return TimeStamp::Now(); }
    static std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp) {
        return TimeStamp::GetTimeStampOffsetNow(timeStamp);
    }

private:
    static bool HoldsTextOrNothing(const std::string& storageKey);
    static void SetAside(const std::string& storageKey);
};

}  // namespace foundation

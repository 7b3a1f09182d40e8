#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/events/Delegate.h"
#include "foundation/singletons/Singleton.h"

namespace foundation {

struct MessageConfig {
    static constexpr const char* GAME_START = "_$_attack";
};

/// A hub of named messages, simpler than the event bus: a message carries nothing, or one `EventData`.
/// The two kinds have lists of their own under the same name. A name without a list is warned about.
class MessageCenter : public Singleton<MessageCenter> {
public:
    struct EventData {
        using Value = std::any;

        Value param0, param1, param2, param3, param4;

        void SetData(Value p0, Value p1 = {}, Value p2 = {}, Value p3 = {}, Value p4 = {});
        /// Any number but 1 to 4 means slot 0.
        const Value& GetObject(int id) const;

        // Between truth values, numbers and texts; an empty slot gives "", 0 or false. A value that does not
        // convert throws `std::invalid_argument`.
        std::string CorventToString(int id) const;
        int CorventToInt(int id) const;
        float CorventToFloat(int id) const;
        bool CorventToBool(int id) const;
    };
    using CommonEvent = std::vector<TypedDelegate<>>;
    using CommonEventWithData = std::vector<TypedDelegate<EventData>>;

    void On(const std::string& key, const TypedDelegate<>& action) { GetAddAction0(key).push_back(action); }
    void On(const std::string& key, const TypedDelegate<EventData>& action) { GetAddAction1(key).push_back(action); }
    /// Takes off the earliest copy of the action: one that was added twice stays once.
    void Off(const std::string& key, const TypedDelegate<>& action);
    void Off(const std::string& key, const TypedDelegate<EventData>& action);
    void Emit(const std::string& key);
    void Emit(const std::string& key, const EventData& param);

    void Remove(const std::string& key);
    void ClearAll();
    void Init() { ClearAll(); }

    // A list is made when first asked for, and stays when it is emptied.
    CommonEvent& GetAddAction0(const std::string& key) { return mDicEvents0[key]; }
    CommonEventWithData& GetAddAction1(const std::string& key) { return mDicEvents1[key]; }

private:
    std::map<std::string, CommonEvent> mDicEvents0;
    std::map<std::string, CommonEventWithData> mDicEvents1;
};

}  // namespace foundation

#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/json/Record.h"
#include "foundation/Floor.h"

namespace foundation {

/// A map that a saved record can hold: in JSON it is the two parallel lists `keys` and `values`.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    using std::map<TKey, TValue>::map;

    // The pairs as they were last written or read. In between, the map itself is the data.
    mutable std::vector<TKey> keys;
    mutable std::vector<TValue> values;
    JSON_RECORD(SerializableDictionary, (), keys, values)

    /// Entries that are made this way are written in the order of their making.
    TValue& operator[](const TKey& key) {
        const auto [entry, isNew] = this->try_emplace(key);
        if (isNew) made_.push_back(key);
        return entry->second;
    }

    void OnBeforeSerialize() const {
        std::map<TKey, TValue> unwritten = *this;
        keys.clear();
        values.clear();
        const auto write = [&](const TKey& key) {
            if (const auto entry = unwritten.extract(key)) {
                keys.push_back(entry.key());
                values.push_back(entry.mapped());
            }
        };
        for (const TKey& key : made_) write(key);
        for (const auto& entry : *this) write(entry.first);
    }
    void OnAfterDeserialize() {
        ToDictionary().swap(*this);
        made_ = keys;
    }

    /// The pairs of the two lists, as far as the shorter goes. Of a repeated key the last counts.
    std::map<TKey, TValue> ToDictionary() const {
        std::map<TKey, TValue> pairs;
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) pairs[keys[i]] = values[i];
        return pairs;
    }

private:
    std::vector<TKey> made_;
};

}  // namespace foundation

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

    void OnBeforeSerialize() const {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    void OnAfterDeserialize() { ToDictionary().swap(*this); }

    /// The pairs of the two lists, as far as the shorter goes. Of a repeated key the last counts.
    std::map<TKey, TValue> ToDictionary() const {
        std::map<TKey, TValue> pairs;
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) pairs[keys[i]] = values[i];
        return pairs;
    }
};

}  // namespace foundation

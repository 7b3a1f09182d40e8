#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/Floor.h"

namespace rewards {

/// Records in the order of their arrival, found by their field `key`. A record may outlive the list.
template <class T>
class KeyedList {
public:
    void Reset(std::vector<T> records) {
        *this = {};
        for (T& record : records) Add(std::move(record));
    }
    /// False for a key that is taken; the first record stays.
    bool Add(T record) {
        if (byKey_.contains(record.key)) return false;
        const auto& added = list_.emplace_back(std::make_shared<T>(std::move(record)));
        byKey_.emplace(added->key, added);
        return true;
    }
    std::shared_ptr<T> Find(std::string_view key) const {
        const auto found = byKey_.find(key);
        return found == byKey_.end() ? nullptr : found->second;
    }

private:
    std::vector<std::shared_ptr<T>> list_;
    std::map<std::string, std::shared_ptr<T>, std::less<>> byKey_;
};

}  // namespace rewards

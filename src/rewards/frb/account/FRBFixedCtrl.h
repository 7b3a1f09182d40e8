#pragma once

#include <utility>

#include "rewards/frb/account/FRBData.h"
#include "rewards/frb/account/KeyedList.h"

namespace rewards {

/// The lists of set amounts, by key. An index outside a list that is present throws `std::out_of_range`.
class FRBFixedCtrl {
public:
    /// The answer for a key that is not present.
    static constexpr int kNone = -1;

    void Init(std::vector<FRBFixedData> list) { lists_.Reset(std::move(list)); }
    /// Keeps the first list of a key.
    void AddData(const FRBFixedData& data) { lists_.Add(data); }
    std::shared_ptr<FRBFixedData> GetData(std::string_view key) const { return lists_.Find(key); }

    /// 0 for a key that is not present.
    int GetState(std::string_view key, std::size_t index) const;
    void SetState(std::string_view key, std::size_t index, int state);
    int GetValue(std::string_view key, std::size_t index) const;
    /// The value and the state.
    std::pair<int, int> GetInfo(std::string_view key, std::size_t index) const;
    /// The sum of the amounts whose state is 1.
    int GetAccount(std::string_view key) const;

    bool isDirty = false;

private:
    KeyedList<FRBFixedData> lists_;
};

}  // namespace rewards

/*
 * Looks up set amounts and their states by key, pairing the two lists of an entry by index.
 */
#include "rewards/frb/account/FRBFixedCtrl.h"

#include <algorithm>

namespace rewards {
namespace {

constexpr int kGranted = 1;

}  // namespace

int FRBFixedCtrl::GetState(std::string_view key, std::size_t index) const {
    const auto data = GetData(key);
    return data ? data->itemStateList.at(index) : 0;
}

void FRBFixedCtrl::SetState(std::string_view key, std::size_t index, int state) {
    const auto data = GetData(key);
    if (!data) return;
    // A bad index throws here, before the dirty flag is set.
    data->itemStateList.at(index) = state;
    isDirty = true;
}

int FRBFixedCtrl::GetValue(std::string_view key, std::size_t index) const {
    const auto data = GetData(key);
    return data ? data->itemList.at(index) : kNone;
}

std::pair<int, int> FRBFixedCtrl::GetInfo(std::string_view key, std::size_t index) const {
    // Checked first because `GetState` alone would answer 0 for an absent key, which could pass
    // for a real state.
    if (!GetData(key)) return {kNone, kNone};
    return {GetValue(key, index), GetState(key, index)};
}

int FRBFixedCtrl::GetAccount(std::string_view key) const {
    const auto data = GetData(key);
    if (!data) return 0;
    int sum = 0;
    // Stops at the shorter list, so unequal lengths do not throw. Amounts 10, 20, 30 with states
    // 1, 0, 1 give 40.
    for (std::size_t i = 0; i < std::min(data->itemList.size(), data->itemStateList.size()); ++i) {
        if (data->itemStateList[i] == kGranted) sum += data->itemList[i];
    }
    return sum;
}

}  // namespace rewards

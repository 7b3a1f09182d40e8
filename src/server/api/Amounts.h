#pragma once

#include "server/records/RewardRecords.h"
#include "server/records/UserRecords.h"
#include "server/records/WithdrawalRecords.h"

namespace server {

/// The most that an amount or a balance from the server may be. The game holds and rolls them as 32-bit floats, which
/// hold every whole number up to this one exactly and not every one beyond it, so a larger figure could not be shown
/// as the server sent it. No real balance comes near it.
inline constexpr double kMostAmount = 16'777'216;

// Each throws `JsonError`, naming the field, if an amount or a balance of the payload is negative, not finite, or
// beyond `kMostAmount`. A text that is no number at all is left to whoever reads it.
void CheckAmounts(const InfoData& data);
inline void CheckAmounts(const LoginData& data) {
    CheckAmounts(static_cast<const InfoData&>(data));
}
void CheckAmounts(const RewardData& data);
void CheckAmounts(const WithdrawalInfoData& data);
void CheckAmounts(const WithdrawalRecordListData& data);
/// A payload that holds no amount, or none that anything reads.
template <class Data>
void CheckAmounts(const Data& /*data*/) {}

}  // namespace server

/*
 * Finds a curve by key and keeps its amounts and its position in step. Proposing a grant is left
 * to the strategy and leaves the curve as it is; credits and reservations change it and set
 * `isDirty`.
 */
#include "rewards/frb/account/FRBTrendCtrl.h"

#include "engine/core/Log.h"

namespace rewards {
namespace {

// Puts the curve at the step where it would have handed out what is used, reservations included.
// On a linear curve of 1000 over 100 steps, 250 used gives step 25. The amounts must be updated
// before this call.
void MatchTimesToValue(FRBTrendData& curve) {
    curve.currentTimes = FRBTrendStrategy::GetBaseTimes(curve, static_cast<float>(curve.used()));
}

}  // namespace

void FRBTrendCtrl::AddData(const FRBTrendData& data) {
    if (!curves_.Add(data)) Log::Warning("already contain key : {}", data.key);
}

std::shared_ptr<FRBTrendData> FRBTrendCtrl::GetData(std::string_view key) const {
    auto curve = curves_.Find(key);
    if (!curve) Log::Warning("do not contain key : {}", key);
    return curve;
}

int FRBTrendCtrl::GetValue(std::string_view key, E_FRBTrendValue valueType) {
    const auto curve = GetData(key);
    return curve ? strategy_.GetValue(curve, valueType) : 0;
}

void FRBTrendCtrl::AddValue(std::string_view key, int value, E_FRBTrendValue valueType) {
    const auto curve = GetData(key);
    if (!curve) return;
    curve->currentValue += value;
    if (valueType == E_FRBTrendValue::Custom) {
        MatchTimesToValue(*curve);
    } else {
        curve->currentTimes += FRBTrendStrategy::StepOf(*curve, valueType);
    }
    isDirty = true;
}

void FRBTrendCtrl::AddPredetermineValue(std::string_view key, int value, E_FRBTrendValue valueType) {
    const auto curve = GetData(key);
    if (!curve) return;
    curve->predeterminedValue += value;
    curve->currentTimes += FRBTrendStrategy::StepOf(*curve, valueType);
    isDirty = true;
}

void FRBTrendCtrl::SubPredetermineValue(std::string_view key, int value) {
    const auto curve = GetData(key);
    if (!curve) return;
    curve->predeterminedValue -= value;
    // The kind of the reservation is not known here, so its step cannot simply be taken back; the
    // position is derived from what remains used.
    MatchTimesToValue(*curve);
    isDirty = true;
}

}  // namespace rewards

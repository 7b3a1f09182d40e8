/*
 * Fills the two shared controllers from one JSON text, set amounts first and then curves.
 */
#include "rewards/frb/account/FRBDataDesign.h"

#include "engine/core/Lasting.h"
#include "engine/json/Json.h"

namespace rewards {

FRBDataDesign& FRBDataDesign::I() {
    return Lasting<FRBDataDesign>();
}

void FRBDataDesign::InitBegin(std::string_view strData) {
    data_ = FromJson<FRBData>(strData).value_or(FRBData{});
    // Both controllers keep the first item of a key, so a second call adds only new keys and
    // leaves the progress of present ones alone.
    for (const FRBFixedData& each : data_.fixedDatas) fixedCtrl.AddData(each);
    for (const FRBTrendData& each : data_.trendDatas) trendCtrl.AddData(each);
}

void FRBDataDesign::CheckSave(const std::function<void()>& /*callback*/) {
    trendCtrl.isDirty = false;
    fixedCtrl.isDirty = false;
}

}  // namespace rewards

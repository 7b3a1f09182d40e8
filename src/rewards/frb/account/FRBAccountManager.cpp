/*
 * Keeps a balance and passes grants on to the curve of the stage that the balance is in.
 * `InitBegin` must come before `InitEnd`, which picks the stage from the loaded balance.
 * `GetValue` only proposes an amount; `AddValue` credits it, moves the curve and picks the stage
 * anew, while reservations touch the curve alone. A credit or a clear sets `_isDirty`, and the
 * next `CheckSave` writes the record.
 */
#include "rewards/frb/account/FRBAccountManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/saves/SaveManager.h"
#include "rewards/frb/account/FRBDataDesign.h"
#include "rewards/frb/account/RemoteDataManager.h"

namespace rewards {
namespace {

// Grants thin out from the first balance on, and have stopped at the second.
constexpr int kThinningFrom = 8500;
constexpr int kThinningTo = 8999;
// The grant when no curve has one.
constexpr int kLeastSpare = 5;
constexpr int kMostSpare = 9;

void LogChange(std::string_view operation, int value, E_FRBTrendValue valueType) {
    // The names follow the order of `E_FRBTrendValue`, whose number is the index here; a kind
    // added there needs a name, or `at` throws.
    constexpr std::array kKindNames{"Big", "Normal", "Small", "Custom"};
    const char* kind = kKindNames.at(static_cast<std::size_t>(valueType));
    Log::Info("FRBAccountManager  {} = {} addType = {}", operation, value, kind);
}

}  // namespace

FRBAccountManager& FRBAccountManager::I() {
    return Lasting<FRBAccountManager>();
}

void FRBAccountManager::InitBegin(std::string_view strAccountData) {
    accountDataSave = FromJson<FRBAccountDataSave>(strAccountData).value_or(FRBAccountDataSave{});
    // The record exists by now, at least with a balance of 0, and a stored one replaces its
    // contents.
    if (strAccountData.empty()) Load();
}

void FRBAccountManager::InitEnd() {
    trendCtrl = &FRBDataDesign::trendCtrl;
    accountConfig = FRBDataConfig::I().accountConfig;
    itemDataList.clear();
    for (const AccountItemConfig& stage : accountConfig.value().itemList) {
        // A curve that is already present under the stage's key is kept with its progress; only a
        // missing one is made from the stage.
        if (!trendCtrl->GetData(stage.key)) {
            FRBTrendData curve;
            RemoteDataManager::CopyField(stage, curve);
            trendCtrl->AddData(curve);
        }
        // The same index is used for the stage and its curve, so one entry must be added for each
        // stage, in order.
        itemDataList.push_back(trendCtrl->GetData(stage.key));
    }
    CalculateIndex();
}

int FRBAccountManager::GetValue(E_FRBTrendValue valueType) {
    // The threshold is drawn anew on each call. A balance of 8749 is refused by the 250 thresholds
    // from 8500 to 8749, half of the 500; from 8999 on, every draw refuses.
    if (balance() >= Random::Range(kThinningFrom, kThinningTo + 1)) return 0;
    if (isInStage()) {
        curNumber = trendCtrl->GetValue(curveKey(), valueType);
        Log::Info("FRBAccountManager  GetValue = {}", curNumber);
        // The curve answers 0 when it is used up, and also when a draw below 1 is cut to an
        // integer. The spare grant of 5 to 9 then takes over.
        if (curNumber != 0) return curNumber;
    }
    curNumber = Random::Range(kLeastSpare, kMostSpare + 1);
    return curNumber;
}

void FRBAccountManager::AddValue(int value, E_FRBTrendValue valueType) {
    if (!isSetUp()) return;
    accountDataSave->balance += value;
    // The curve is credited before the stage is picked anew, so a credit that crosses a stage's
    // end goes wholly to the old curve. From 9990, a credit of 20 is booked on the stage ending at
    // 10000, and only then does the index move on.
    trendCtrl->AddValue(curveKey(), value, KindInStage(valueType));
    CalculateIndex();
    _isDirty = true;
    LogChange("AddValue", value, valueType);
}

void FRBAccountManager::AddPredetermineValue(int value, E_FRBTrendValue valueType) {
    Reserve("AddPredetermineValue", value, valueType);
}

void FRBAccountManager::AddCurPredetermineValue() {
    Reserve("AddCurPredetermineValue", curNumber, curType);
}

void FRBAccountManager::Reserve(std::string_view operation, int value, E_FRBTrendValue valueType) {
    if (!isSetUp()) return;
    trendCtrl->AddPredetermineValue(curveKey(), value, KindInStage(valueType));
    LogChange(operation, value, valueType);
}

void FRBAccountManager::SubPredetermineValue(int value) {
    if (!isSetUp()) return;
    trendCtrl->SubPredetermineValue(curveKey(), value);
    Log::Info("FRBAccountManager  SubPredetermineValue = {}", value);
}

const std::string& FRBAccountManager::curveKey() const {
    // `back()` needs a list that is not empty, so callers check `isSetUp()` or `isInStage()`
    // first.
    return (isInStage() ? itemDataList[_curStage] : itemDataList.back())->key;
}

E_FRBTrendValue FRBAccountManager::KindInStage(E_FRBTrendValue valueType) const {
    return isInStage() ? valueType : E_FRBTrendValue::Small;
}

void FRBAccountManager::CalculateIndex() {
    if (!accountConfig) return;
    const auto& stages = accountConfig->itemList;
    // A balance equal to `maxValue` has left the stage: with one stage ending at 10000, 9999 gives
    // index 0 and 10000 gives 1, which `isInStage` takes as past the end.
    const auto stage = std::ranges::find_if(stages, [this](const auto& each) { return each.maxValue > balance(); });
    _curStage = static_cast<std::size_t>(stage - stages.begin());
    if (stage == stages.end()) Log::Info("FRBAccountManager  curState = {}", _curStage);
}

void FRBAccountManager::Load() {
    const SaveManager& saves = SaveManager::Instance();
    if (!saves.HasSave<FRBAccountDataSave>(SAVE_KEY)) return;
    if (!accountDataSave) accountDataSave = FRBAccountDataSave{};
    saves.LoadOrSetAside(SAVE_KEY, *accountDataSave);
}

void FRBAccountManager::Save() const {
    if (accountDataSave) SaveManager::Instance().Save(SAVE_KEY, *accountDataSave);
}

void FRBAccountManager::CheckSave(const std::function<void()>& /*callback*/) {
    if (std::exchange(_isDirty, false)) Save();
}

void FRBAccountManager::Clear() {
    if (accountDataSave) accountDataSave->balance = 0;
    _isDirty = true;
}

}  // namespace rewards

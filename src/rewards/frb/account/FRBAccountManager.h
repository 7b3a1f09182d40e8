#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "rewards/frb/account/FRBAccountConfig.h"

namespace rewards {

class FRBTrendCtrl;

struct FRBAccountDataSave {
    int balance = 0;
    JSON_RECORD(FRBAccountDataSave, (), balance)
};

/// The second balance, which is for display only: its grants are worked out on the device and reach no server.
/// Until `RemoteDataManager::Init` has set it up it reads 0, and credits and reservations do nothing.
class FRBAccountManager {
public:
    static constexpr const char* SAVE_KEY = "FRBAccount";
    static FRBAccountManager& I();

    /// Takes the record from JSON, or from the preference store when the text is empty.
    void InitBegin(std::string_view strAccountData);
    /// Finds or makes the curve of each stage of `FRBDataConfig`.
    void InitEnd();

    int balance() const { return accountDataSave ? accountDataSave->balance : 0; }

    /// Works the next grant out into `curNumber`, without crediting it. Near the goal it is 0, and `curNumber` stays.
    int GetValue(E_FRBTrendValue valueType);

    // Each acts on the curve of the current stage; past the last stage, on the last curve and as a small grant.
    // Only the two credits change the balance.
    void AddValue(int value, E_FRBTrendValue valueType);
    void AddCurrentValue() { AddValue(curNumber, curType); }
    void AddPredetermineValue(int value, E_FRBTrendValue valueType);
    void AddCurPredetermineValue();
    void SubPredetermineValue(int value);

    /// The current stage is the first whose end the balance has not reached.
    void CalculateIndex();
    std::size_t curStage() const { return _curStage; }

    void Load();
    void Save() const;
    /// Saves if anything has changed. It never calls back.
    void CheckSave(const std::function<void()>& callback = {});
    void Clear();

    std::optional<FRBAccountDataSave> accountDataSave;
    std::optional<FRBAccountConfig> accountConfig;
    /// The curve of each stage.
    std::vector<std::shared_ptr<FRBTrendData>> itemDataList;
    FRBTrendCtrl* trendCtrl = nullptr;

    int curNumber = 0;
    E_FRBTrendValue curType = E_FRBTrendValue::Normal;
    // What the level-complete window offers.
    int storageFRBNum = 0;
    E_FRBTrendValue storageFRBType = E_FRBTrendValue::Normal;

private:
    bool isSetUp() const { return accountDataSave && !itemDataList.empty(); }
    bool isInStage() const { return _curStage < itemDataList.size(); }
    const std::string& curveKey() const;
    E_FRBTrendValue KindInStage(E_FRBTrendValue valueType) const;
    void Reserve(std::string_view operation, int value, E_FRBTrendValue valueType);

    std::size_t _curStage = 0;
    bool _isDirty = false;
};

}  // namespace rewards

#pragma once

#include "rewards/frb/account/FRBTrendStrategy.h"
#include "rewards/frb/account/KeyedList.h"

namespace rewards {

/// The curves, by key. For a key that is not present, an operation warns, changes nothing and answers null or 0.
class FRBTrendCtrl {
public:
    void Init(std::vector<FRBTrendData> list) { curves_.Reset(std::move(list)); }
    /// Keeps the first curve of a key.
    void AddData(const FRBTrendData& data);
    std::shared_ptr<FRBTrendData> GetData(std::string_view key) const;

    /// The next grant. The curve moves on only when it is credited or reserved.
    int GetValue(std::string_view key, E_FRBTrendValue valueType);
    /// A custom credit moves the curve to the step at which it has handed out that much.
    void AddValue(std::string_view key, int value, E_FRBTrendValue valueType);
    /// A custom reservation takes no step.
    void AddPredetermineValue(std::string_view key, int value, E_FRBTrendValue valueType);
    void SubPredetermineValue(std::string_view key, int value);

    bool isDirty = false;

private:
    KeyedList<FRBTrendData> curves_;
    FRBTrendStrategy strategy_;
};

}  // namespace rewards

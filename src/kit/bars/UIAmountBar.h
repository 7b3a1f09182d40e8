#pragma once

#include "engine/ui/RectTransform.h"
#include "kit/index/UISwitchChild.h"

namespace kit {

/// A row of slots of which some are filled. Its object's rectangle is as wide as the slots need.
/// It looks as the scene made it until a count changes.
class UIAmountBar : public Behaviour<UIAmountBar, Widget> {
public:
    /// Shows how many slots there are.
    Ref<UISwitchChild> amountSwitchChild;
    /// Shows how many are filled.
    Ref<UISwitchChild> indexSwitchChild;
    /// The width without any slot, and what each adds.
    float minWidth = 100;
    float offsetWidth = 40;
    int maxCountLimit = 10;

    int maxCount() const { return _maxCount; }
    /// Clamped to 0..`maxCountLimit`. It leaves `curCount` as it is.
    void SetMaxCount(int value);
    int curCount() const { return _curCount; }
    /// Clamped to 0..`maxCount`.
    void SetCurCount(int value);

    // Each shows a count without keeping it.
    void UpdateMaxCountChange(int count) const;
    void UpdateCurCountChange(int count) const;

    /// Of a slot, in the world; zero without `amountSwitchChild`.
    Vector3 GetChildPosition(int index) const;

private:
    int _maxCount = 10;
    int _curCount = 10;
};

}  // namespace kit

#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Gives its object a number of cells, for a layout group to arrange.
class UILayoutFill : public Behaviour<UILayoutFill> {
public:
    /// When unset the first child serves, and stays one of the cells.
    Ref<Object> fillTemplate;
    /// Fills to `maxCount` when it wakes.
    bool fillAwake = true;
    int maxCount = 8;

    /// Shows the first `count` children and hides the rest. Missing ones are cloned, each as active as the template.
    void FillChild(int count);
    /// Visits the active children, and numbers them from 0.
    void ForEachChild(const std::function<void(int index, Object& child)>& callback) const;

private:
    void Wake() override;
};

}  // namespace kit

#pragma once

#include <functional>

#include "rewards/frb/account/FRBFixedCtrl.h"
#include "rewards/frb/account/FRBTrendCtrl.h"

namespace rewards {

/// Holds the curves and the set amounts of the process. They are never stored: each launch starts them afresh.
class FRBDataDesign {
public:
    static FRBDataDesign& I();

    static inline FRBTrendCtrl trendCtrl;
    static inline FRBFixedCtrl fixedCtrl;

    /// Adds the items of an `FRBData` in JSON; none for an empty text. Throws `JsonError`.
    void InitBegin(std::string_view strData);
    /// Only clears the dirty flags, and never calls back.
    void CheckSave(const std::function<void()>& callback = {});

private:
    FRBData data_;
};

}  // namespace rewards

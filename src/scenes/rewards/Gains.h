#pragma once

// What makes a gain visible on its way into a counter.

#include "scenes/theme/Placing.h"

namespace scenes {

struct Stage;

/// The `DNRpCtr`, whose coins fly above the windows, and the template of its bursts.
void BuildFlyLayer(const Stage& stage, Object& balances);

/// The objects that carry a counter's `RBBhvParticle` and `UIFlyTipRoot`.
struct GainEffects {
    Object& goMoneyBomb;
    Object& goFlyTipRoot;
};

/// For a `theme::Counter`: stars burst from its icon, the "+N" rises below it, and the icon hops at each
/// `arrivalEvent`.
GainEffects AddGainEffects(Object& counter, const char* arrivalEvent);

}  // namespace scenes

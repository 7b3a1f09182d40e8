#pragma once

// The windows on the road of a withdrawal.

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

void BuildCashOutWindow(Object& shelf);
void BuildAccountForm(Object& shelf);
void BuildWithdrawalSuccess(Object& shelf);
void BuildWithdrawalRecords(Object& shelf);
void BuildRegionSwitch(Object& shelf);

}  // namespace scenes

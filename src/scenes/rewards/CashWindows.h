#pragma once

// The windows on the road of a withdrawal. Each builder returns the root of a template for the window manager.

#include "scenes/theme/Placing.h"

namespace scenes {

Object& BuildCashOutWindow(Object& shelf);
Object& BuildAccountForm(Object& shelf);
Object& BuildWithdrawalSuccess(Object& shelf);
Object& BuildWithdrawalRecords(Object& shelf);
Object& BuildRegionSwitch(Object& shelf);

}  // namespace scenes

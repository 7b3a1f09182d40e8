/*
 * Lists the window templates for each scene. `BuildStage` runs one of these functions on a hidden
 * shelf and gives copies of the shelf's children to the `UIManager`, so a window that a scene is
 * to open from its templates has to be built in that scene's function.
 */
#include "scenes/WindowList.h"

#include "scenes/ads/AdWindows.h"
#include "scenes/rewards/CashWindows.h"
#include "scenes/rewards/RedBagWindow.h"
#include "scenes/rewards/ReferralWindow.h"
#include "scenes/rewards/SecondBalance.h"
#include "scenes/rewards/TutorialWindow.h"
#include "scenes/windows/AccountWindows.h"
#include "scenes/windows/GameOverWindow.h"
#include "scenes/windows/SettingsWindow.h"

namespace scenes {

// `BuildGameWindows` starts with this list, so a window added here reaches both scenes and must
// not be added there again.
void BuildLoaderWindows(Object& shelf) {
    BuildWaitingOverlay(shelf);
    BuildRestartWindow(shelf);
    BuildProhibitWindow(shelf);
    BuildReloginWindow(shelf);
}

void BuildGameWindows(Object& shelf) {
    // The server may speak up in either scene.
    BuildLoaderWindows(shelf);
    BuildGameOverWindow(shelf);
    BuildSettingsWindow(shelf);
    BuildCoinBallOffer(shelf);
    BuildInteractiveAdWindow(shelf);
    BuildRatingWindow(shelf);
    BuildCashOutWindow(shelf);
    BuildTutorialWindow(shelf);
    BuildRedBagWindow(shelf);
    BuildAccountForm(shelf);
    BuildWithdrawalSuccess(shelf);
    BuildWithdrawalRecords(shelf);
    BuildRegionSwitch(shelf);
    BuildReferralWindow(shelf);
    BuildSecondBalanceWindows(shelf);
}

}  // namespace scenes

/*
 * Carries the player's consent through to a new process: the button closes the window, a delay
 * lets the exit play, and the account is saved before the restart.
 */
#include "server/windows/UIRestartAPP.h"

#include "framework/windows/UIManager.h"
#include "platform/Restarter.h"
#include "server/account/DNDataManager.h"

namespace server {

void RestartAPPManager::RestartAndroidProcess() {
    // Must come first, since whatever is only in memory ends with the process.
    DNDataManager::Instance().CheckSave();
    Restarter::Current().Restart();
}

void UIRestartAPP::Start() {
    UIManager::AddBtnListener(object());
}

void UIRestartAPP::OnBtnClick(Ref<Object> button) {
    // The listener covers the window's buttons, so others are ignored by name.
    if (button->name != "btnGain") return;
    Close();
    RestartAndroidProcess();
}

Task<> UIRestartAPP::RestartAndroidProcess() {
    co_await Seconds(kDelaySeconds);
    RestartAPPManager::RestartAndroidProcess();
}

}  // namespace server

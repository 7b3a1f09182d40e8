#pragma once

#include "server/windows/AccountPopup.h"

namespace server {

struct RestartAPPManager {
    /// Saves the account, and has the game start again in a fresh process.
    static void RestartAndroidProcess();
};

/// Asks for a restart, which its button "btnGain" grants.
class UIRestartAPP : public Behaviour<UIRestartAPP, AccountPopup> {
public:
    void OnBtnClick(Ref<Object> button);
    /// Restarts once the exit has had time to play.
    Task<> RestartAndroidProcess();

private:
    static constexpr float kDelaySeconds = 1;

    void Start() override;
    bool OnMessage(const Message& message) override {
        return message.Deliver("OnBtnClick", this, &UIRestartAPP::OnBtnClick);
    }
};

}  // namespace server

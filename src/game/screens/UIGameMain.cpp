/*
 * Runs the main window: it starts the first game, routes button clicks by object name, and drives
 * the periodic saving and the coin ball check. That work hangs on OnFrame, so it rests while the
 * window is inactive. Start begins just the first game; for a replay, UIGameOver reopens the
 * window and calls StartGame itself.
 */
#include "game/screens/UIGameMain.h"

#include "ads/facade/AdEarnings.h"
#include "ads/facade/GameAd.h"
#include "engine/ui/Button.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/TransformExtension.h"
#include "framework/windows/UIManager.h"
#include "game/board/CoinBallCtrl.h"
#include "game/board/GameCtr.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameSave.h"
#include "game/screens/UIUserSetting.h"
#include "rewards/referral/UIPopProductReferral.h"
#include "server/DNEvents.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"

namespace game {

void UIGameMain::Wake() {
    // Done in Wake so that GameCtr has the root before Start begins the game.
    GameCtr::I().trsGameMainRoot = trsGameMainRoot;
}

void UIGameMain::OnEnable() {
    GlobalEvent::AddListener(DNEvents::OnRefreshProp_Box, this, &UIGameMain::RefreshProp_Box);
}

void UIGameMain::OnDisable() {
    GlobalEvent::RemoveListener(DNEvents::OnRefreshProp_Box, this, &UIGameMain::RefreshProp_Box);
}

void UIGameMain::Start() {
    GameManager::Instance->StartGame();
    TransformExtension::AddBtnListener(object());
    // Sets the box from the current switch, as the listener hears just the events sent after it
    // was added.
    RefreshProp_Box(DNGameManager::I->isDsaSw);
}

void UIGameMain::OnFrame() {
    DNDataManager::Instance().CheckSave();
    // Cheap in a quiet frame: GameSave writes when its dirty flag is up, so several changes within
    // one frame share a write.
    GameSave::Instance().CheckSave();
    CoinBallCtrl::I().Check();
}

bool UIGameMain::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UIGameMain::OnBtnClick);
}

void UIGameMain::OnBtnClick(Ref<Button> btn) {
    AudioManager::Instance().Play(E_AudioType::Click);
    // The names must match those of the button objects; an unknown one plays the click and does
    // nothing more.
    const std::string& name = btn->object().name;
    if (name == "btnSet") {
        UIManager::Instance->OpenWindow<UIUserSetting>(true)->Init();
    } else if (name == "box") {
        WatchAd();
    } else if (name == "btnMoreGame") {
        ProductReferral();
    }
}

void UIGameMain::RefreshProp_Box(bool isShow) {
    box->SetActive(isShow);
}

Task<> UIGameMain::WatchAd() {
    co_await GameAd::ShowAd(AdEarnings::kOffers);
}

void UIGameMain::ProductReferral() {
    UIManager::Instance->OpenWindow<UIPopProductReferral>(true)->Init();
}

}  // namespace game

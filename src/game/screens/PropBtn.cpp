#include "game/screens/PropBtn.h"

#include "ads/facade/GameAd.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/audio/AudioManager.h"
#include "game/flow/GameSave.h"
#include "game/flow/GlobalEvents.h"
#include "game/props/PropCtr.h"
#include "game/props/PropEarnings.h"
#include "kit/index/UISwitchChild.h"

namespace game {

void PropBtn::OnEnable() {
    GlobalEvent::AddListener(GlobalEvents::PropData_Dirty, this, &PropBtn::RefreshPropData);
    // Not only at the start: an ad may pay out while the result of a game hides the button.
    RefreshPropData();
}

void PropBtn::OnDisable() {
    GlobalEvent::RemoveListener(GlobalEvents::PropData_Dirty, this, &PropBtn::RefreshPropData);
}

void PropBtn::RefreshPropData() {
    if (PropCtr::I->IsInfiniteProp) {
        propNum->SetText("∞");
        propSwitch->SetIndex(0);
        return;
    }
    const int count = GameSave::Instance().GetPropNumByType(e_PropType);
    propNum->SetText(count == 0 ? "+" : std::to_string(count));
    propSwitch->SetIndex(count <= 0 ? 1 : 0);
}

void PropBtn::PropClick() {
    if (GameSave::Instance().IsCanUseProp(e_PropType)) {
        PropCtr::I->UseProp(e_PropType);
    } else {
        WatchAd();
    }
    AudioManager::Instance().Play(E_AudioType::Click);
}

Task<> PropBtn::WatchAd() {
    // The props are paid as the grant comes.
    co_await GameAd::ShowAd(PropEarnings::Of(e_PropType));
}

}  // namespace game

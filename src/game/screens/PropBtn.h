#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"
#include "game/props/E_PropType.h"

namespace engine {
class Text;
}
namespace kit {
class UISwitchChild;
}

namespace game {

/// The button of one kind of prop: it uses one, or offers an ad for more when none is left.
class PropBtn : public Behaviour<PropBtn> {
public:
    /// At 0 while the prop can be used, at 1 for the offer.
    Ref<UISwitchChild> propSwitch;
    Ref<Text> propNum;
    E_PropType e_PropType = E_PropType::Other;

    void RefreshPropData();
    /// The scene binds the button to it.
    void PropClick();
    Task<> WatchAd();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

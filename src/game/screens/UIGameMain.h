#pragma once

#include "engine/core/Object.h"
#include "game/Floor.h"

namespace engine {
class Button;
}

namespace game {

class PropBtn;

/// The window that is open while a game runs. It starts the scene's first game, and while it is open it saves what has
/// changed and counts the time to the next coin ball.
class UIGameMain : public Behaviour<UIGameMain> {
public:
    Ref<Object> trsGameMainRoot;
    Ref<PropBtn> prop_eliminate;
    Ref<PropBtn> prop_rainBall;
    Ref<PropBtn> prop_bombBall;
    /// Offers an ad for a reward, if the server's strategy says so.
    Ref<Object> box;

    void Init() {}
    void Close() { object().SetActive(false); }

    /// Acts on "btnSet", "box" and "btnMoreGame".
    void OnBtnClick(Ref<Button> btn);
    void RefreshProp_Box(bool isShow);
    /// The reward comes by the ad's own road; this only resets the pacing of plain ads.
    Task<> WatchAd();
    void ProductReferral();

private:
    void Wake() override;
    void OnEnable() override;
    void Start() override;
    void OnFrame() override;
    void OnDisable() override;
    bool OnMessage(const Message& message) override;
};

}  // namespace game

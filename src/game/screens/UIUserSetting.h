#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class Dropdown;
class Image;
class Text;
}  // namespace engine
namespace kit {
class UIPopAnimate;
class UISwitchChild;
}  // namespace kit

namespace game {

/// The settings: music, sound, vibration, language and the legal pages. The music pauses while it is open.
class UIUserSetting : public Behaviour<UIUserSetting> {
public:
    Ref<UIPopAnimate> pop;
    Ref<Text> txtVersion;
    /// Buttons of these names; index 0 is on, 1 is off.
    Ref<UISwitchChild> scMusic, scSound, scShake;
    /// The scene binds its change to `OnChanged`.
    Ref<Dropdown> dropdown;

    // A player's profile, for a scene that shows one. The window leaves them alone.
    Ref<Text> nameTex;
    Ref<Image> playerIcon;
    Ref<Object> userId;
    Ref<Text> playerId;

    /// For each opening.
    void Init();
    void Close();
    /// Acts on the three switches, "privacyBtn", "serviceBtn" and "closeBtn".
    void OnBtnClick(Ref<Object> trsTarget);
    /// Fills the list of languages, and shows the current one if it is among them.
    void ChangeLang();
    void OnChanged();

private:
    void Start() override;
    bool OnMessage(const Message& message) override;
};

}  // namespace game

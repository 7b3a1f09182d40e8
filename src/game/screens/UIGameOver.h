#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The result of a game, and the way into the next. Its object carries a `UIPopAnimate`.
class UIGameOver : public Behaviour<UIGameOver> {
public:
    /// Ranks the score as a percentage.
    Ref<Text> winTip;
    /// Its object carries a `ContentSizeFitter`.
    Ref<Text> hightScore;
    Ref<Text> currentScore;
    /// The mark of a new record.
    Ref<Object> maxTip;

    /// Enters, showing the game that has just ended.
    void Init();
    /// Leaves, while the next game begins behind it.
    void Close();
    /// Acts on "btnReplay".
    void OnBtnClick(Ref<Button> btn);

private:
    void Wake() override;
    bool OnMessage(const Message& message) override;
};

}  // namespace game

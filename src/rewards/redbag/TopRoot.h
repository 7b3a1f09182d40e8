#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace rewards {

/// Sends a treasure box across the top of the screen now and then, while earning is on. A tap on it asks for an ad.
class TopRoot : public Behaviour<TopRoot> {
public:
    /// The box, which holds the button "flyRbBtn".
    Ref<Object> FlyRBNode;
    // Siblings of the box, near which each flight starts and ends.
    Ref<Object> flyRBNodePos_1;
    Ref<Object> flyRBNodePos_2;
    /// From the share of the flight's time to the share of its way.
    std::function<float(float)> boxCurve = std::identity();
    bool isGameState = false;

    /// Arms the next flight, unless earning is off or the box is out.
    void CheckEvent();
    void OnBtnClick(Ref<Object> trsTarget);
    void RefreshRBTopRoot(bool isGame) { isGameState = isGame; }

private:
    void Start() override;
    bool OnMessage(const Message& message) override;

    void Fly();
    void HideAndRearm();
};

}  // namespace rewards

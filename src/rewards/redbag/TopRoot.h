#pragma once

#include <array>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Path.h"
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
    /// Straight pieces between two points of a flight.
    static constexpr int kResolution = 10;

    /// Arms the next flight, unless earning is off or the box is out.
    void CheckEvent();
    void OnBtnClick(Ref<Object> trsTarget);
    void RefreshRBTopRoot(bool isGame) { isGameState = isGame; }

private:
    void Start() override;
    bool OnMessage(const Message& message) override;

    /// The way through the points that `Fly` has drawn, from where the box is once it has hovered.
    void LayFlight();
    void Fly();
    void HideAndRearm();

    /// Where the box sets out, and four points after it.
    std::array<Vector3, 5> path_{};
    /// Kept from flight to flight, so that a flight allocates nothing.
    Path flight_{std::array<Vector3, 6>{}, PathType::CatmullRom, kResolution};
};

}  // namespace rewards

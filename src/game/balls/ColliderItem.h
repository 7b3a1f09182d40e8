#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "game/Floor.h"

namespace game {

class FruitBall;

/// Sits on each ring node of a ball, and decides what its contacts mean: a sound, a merge, or the coin ball's reward.
/// Both balls hear of a contact; the one whose centre is not below the node it touches decides.
class ColliderItem : public Behaviour<ColliderItem, ContactListener> {
public:
    Ref<FruitBall> fruitBall;

    void Attach(FruitBall& owner);
    void OnContact(Collider& other) override;
    /// Plays `audio` if either body is fast and this ball has been silent for a while.
    void AudioBall(const std::string& audio, const RigidBody& self, const RigidBody& other) const;

private:
    void CollectCoin() const;
    void Land(const Object& ground) const;
    void Meet(FruitBall& other, Object& touchedNode) const;
};

}  // namespace game

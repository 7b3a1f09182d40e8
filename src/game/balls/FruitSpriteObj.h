#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class CircleCollider;
class RigidBody;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace game {

class FruitBall;

/// Stands in for a merged ball while that grows in. It is one solid circle, which pushes the neighbours aside.
class FruitSpriteObj : public Behaviour<FruitSpriteObj> {
public:
    Ref<SpriteRenderer> ballSprite;
    Ref<TextMesh> numText;
    Ref<RigidBody> body2d;
    Ref<CircleCollider> colliderCircle;
    Ref<FruitBall> fruitBall;

    /// Takes on the ball's looks, size and weight.
    void Attach(Ref<FruitBall> ball);
    void TweenEnd() const;
    /// Shows the ball in its place. False if that is gone.
    bool HandOver() const;
};

}  // namespace game

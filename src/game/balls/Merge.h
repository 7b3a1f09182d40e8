#pragma once

#include "engine/core/Object.h"
#include "game/Floor.h"

namespace game {

class FruitBall;

/// Two balls on their way from a contact to its result: the next level, or what a rain or bomb ball does.
class Merge {
public:
    /// Equal levels merge, and a rain or bomb ball does with any numbered one.
    static bool Allowed(int shape, int otherShape);
    /// Pulls the two together. Their rings go silent at once, so neither can take part in a second merge.
    static void Begin(FruitBall& decider, FruitBall& other, Object& touchedNode);

private:
    Merge(FruitBall& decider, FruitBall& other, Object& touchedNode);

    void Finish() const;
    void LevelUp() const;

    Ref<FruitBall> decider_;
    Ref<FruitBall> other_;
    Ref<Object> touchedNode_;
    Vector3 target_;
};

}  // namespace game

#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "kit/effects/ImageFlight.h"
#include "rewards/Floor.h"

namespace rewards {

/// A burst of coins that spring out around a start point, and then fly to a target one after another.
class UIRBFlyItem : public Behaviour<UIRBFlyItem> {
public:
    using SpawnType = kit::ImageFlight::SpawnType;
    using MoveType = kit::ImageFlight::MoveType;
    using EmitCallback = std::function<void(Ref<Object> coin, int index, int count)>;
    using ArrivalCallback = std::function<void(Ref<Object> coin)>;

    /// What each coin is a copy of; the first child when unset. It stays hidden.
    Ref<Object> cloneObject;
    /// Coins that have arrived are used again. Without it, the first arrival destroys the whole burst.
    bool isPool = false;
    std::vector<Ref<Object>> stack;
    Vector3 originScale{1};

    // In the world.
    Vector3 startPosition{0};
    Vector3 targetPosition{0};
    Ref<Object> targetObject;

    int emitCount = 10;
    // In seconds: between two coins, of the flight, and between a coin's spring-out and its flight.
    float emitTime = 0.05f;
    float duration = 1;
    float moveDelayTime = 0.3f;
    // How far a coin springs out.
    float radiusMin = 80;
    float radiusMax = 100;
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;

    EmitCallback onParticleEmit;
    ArrivalCallback onActEnd;
    /// With the last coin to arrive, after `onActEnd`.
    ArrivalCallback onAllActEnd;

    // A `count` or `seconds` of 0 means the burst's own. A burst that is hidden or disabled starts nothing.

    /// From `startPosition`.
    void Emit(Vector3 endPos, int count, float seconds);
    /// From where the burst is to `targetObject`, or to the origin without one.
    void Emit(int count, float seconds);
    /// `count`, `seconds` and `callback` become the burst's own.
    void Emit(Vector3 startPos, Vector3 endPos, int count, float seconds, EmitCallback callback = {});

    /// Gives the template and the coins already made this picture, at its own size.
    void SetPicture(const Sprite& sprite);

    Ref<Object> Get();
    void Put(Ref<Object> coin);

private:
    void Wake() override;

    Task<> FlyToDelay(int count, float seconds);
    void Arrive(Ref<Object> coin, Vector3 scale, bool isLast);
};

}  // namespace rewards

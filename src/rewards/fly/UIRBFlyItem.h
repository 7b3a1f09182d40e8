#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "kit/effects/ImageBurst.h"
#include "rewards/Floor.h"

namespace rewards {

/// A burst of coins, copies of one template that it keeps below itself.
class UIRBFlyItem : public Behaviour<UIRBFlyItem, kit::ImageBurst> {
public:
    using EmitCallback = std::function<void(Ref<Object> coin, int index, int count)>;
    using ArrivalCallback = std::function<void(Ref<Object> coin)>;

    /// What each coin is a copy of; the first child when unset. It stays hidden.
    Ref<Object> cloneObject;
    /// Coins that have arrived are used again. Without it, the first arrival destroys the whole burst.
    bool isPool = false;
    std::vector<Ref<Object>> stack;
    Vector3 originScale{1};

    EmitCallback onParticleEmit;
    ArrivalCallback onActEnd;
    /// With the last coin to arrive, after `onActEnd`.
    ArrivalCallback onAllActEnd;

    using ImageBurst::Emit;
    /// `count`, `seconds` and `callback` become the burst's own.
    void Emit(Vector3 startPos, Vector3 endPos, int count, float seconds, EmitCallback callback = {});

    /// Gives the template and the coins already made this picture, at its own size.
    void SetPicture(const Sprite& sprite);

    Ref<Object> Get();
    void Put(Ref<Object> coin);

private:
    void Wake() override;

    Task<> FlyToDelay(int count, float seconds) override;
    void Arrive(Ref<Object> coin, Vector3 scale, bool isLast);
};

}  // namespace rewards

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/Floor.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// Sizes and colours the trail on its object to suit a sprite.
class CheckTrail : public Behaviour<CheckTrail> {
public:
    /// As shares of the sprite's width.
    float WidthStart = 0.9f;
    float WidthEnd = 0.5f;
    Gradient colorGradient;
    engine::Sprite Sprite;
    /// Whether `Refresh` makes the trail, or the one that is there is set up once, at the start.
    bool isRefresh = true;
    /// A trail is drawn with the first.
    std::vector<Material> materials;

    /// Replaces the trail with one for a ball of that level.
    void Refresh(const engine::Sprite& sp, const Gradient& color, int shape);

private:
    void Start() override;
    void Fit(TrailRenderer& trail, float scale) const;
};

}  // namespace game

#pragma once

// Light and movement that need no code of the window. All of it starts when it is shown, and lets the pointer through.
// Each effect lies on its parent's centre until it is pinned elsewhere with `PinCenter`.

#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"
#include "scenes/theme/Surfaces.h"

namespace scenes::theme {

/// How something keeps moving a little, to draw the eye. What is left at 0 is not touched.
struct Liveliness {
    /// Degrees a second, clockwise.
    float turn = 0;
    // How far it swings to either side: in degrees, as a share of its size, and in pixels up and down.
    float sway = 0;
    float pulse = 0;
    float bob = 0;
    /// The seconds of one swing, and the share of it at which it begins.
    float period = 1.6f;
    float phase = 0;

    void AddTo(Object& object) const;
};

/// `Animate(Picture(...), {.sway = 5})`. Only what is pinned can bob.
template <class T>
T Animate(T&& thing, const Liveliness& motion) {
    motion.AddTo(*Node(thing));
    return thing;
}

/// Lets it spring up from `fromScale` to its full size whenever it is shown, already small when that frame is drawn.
/// Rules that hold the clip and play it again may keep it. Its first look comes after the frame's starts, so that what
/// starts beside it still finds the object at its full size.
ClipPlayer& SpringUp(Node thing, float fromScale = 0, float seconds = 0.35f);

Image& Rays(Node parent, float size = 900, Color color = kGold);
Image& Spinner(Node parent, std::string name, float size = 160);
/// A pointing hand that beckons, its fingertip `offset` from its parent's centre; `width` wide or at its own size.
Object& Hand(Node parent, std::string name, Vector2 offset = {}, float width = 0);
/// The star of a window: a picture, named "picture", that floats before turning rays, among sparkles.
Object& Showpiece(Node parent, std::string name, std::string_view path, float width = 0);

// Each has its `ParticleSystem` on the same object.

/// Twinkles all over `area`, for ever.
UIParticle& Sparkles(Node parent, std::string name, Vector2 area);
/// Makes `sparkles` twinkle as those of `Sparkles` do, over `area` of its own space.
void Twinkle(ParticleSystem& sparkles, Vector2 area);
/// One burst of stars and sparks that reaches about `radius`.
UIParticle& StarBurst(Node parent, std::string name, float radius = 300);
/// One shower of confetti that is thrown up and falls over most of the screen.
UIParticle& Confetti(Node parent, std::string name);

}  // namespace scenes::theme

#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Batcher;
class Graphic;
class Object;

/// What the canvases, groups, masks and controls above a graphic make of it.
struct Surroundings {
    float opacity = 1;
    std::optional<Rect> clip;
    /// Pressed controls are drawn smaller: a pixel p appears at `p * zoom + shift`.
    float zoom = 1;
    Vector2 shift;
    bool canvasReceivesPointer = true;
    bool groupsBlockPointer = true;
    bool canvasEnabled = true;
};

struct PlacedGraphic {
    Graphic* graphic;
    const Surroundings* surroundings;

    /// Not transparent, and its rectangle neither scaled to nothing, masked away nor off the screen.
    bool visible() const;
    bool StopsPointerAt(Vector2 screenPoint) const;
};

/// All canvases together, as they lie on the screen.
class Overlay {
public:
    /// The live graphics of all enabled canvases, back to front. Good until the next call of anything here, or until
    /// the tree changes.
    static std::span<const PlacedGraphic> graphics();
    static void Draw(Batcher& batcher);

    /// Replaces `hits` with the objects whose graphics stop the pointer at a pixel, topmost first.
    static void Raycast(Vector2 screenPoint, std::vector<Ref<Object>>& hits);
    static Ref<Object> TopmostAt(Vector2 screenPoint);

    /// The order of the canvas that sorts `object`; the lowest of all if it is below none. Objects of one order lie as
    /// they stand in the tree.
    static int SortingOrderOf(const Object& object);
    static void MarkOrderChanged();
};

}  // namespace engine

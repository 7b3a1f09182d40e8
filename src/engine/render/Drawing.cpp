/*
 * Fills one lasting batcher per call of `Gather`: it is emptied, then takes the world if there is
 * a main camera, the overlay if one is set, and the immediate labels at the end. World renderers
 * are ranked and sorted first, then add their triangles one after another.
 */
#include "engine/render/Drawing.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/ImmediateLabels.h"

namespace engine {
namespace {

Drawing::Overlay overlayInUse = nullptr;

/// The lesser is drawn first.
struct Rank {
    int layer;
    int order;
    float nearness;
    std::uint64_t serial;

    // Compares the members in the order of their declaration, so moving one changes what is drawn
    // first.
    auto operator<=>(const Rank&) const = default;
};

struct Turn {
    /// That of its group, or else its own; then its own.
    std::pair<Rank, Rank> ranks;
    Renderer* renderer;
};

void DrawWorld(const Camera& camera, Batcher& batcher) {
    const Affine toCamera = camera.toCamera();
    const auto rankOf = [&](const Sorted& sorted) {
        // Negating z puts the larger depth first: 10 becomes -10 and sorts before -2. The serial
        // settles what is still equal.
        return Rank{sorted.sortingLayer.rank(), sorted.sortingOrder, -toCamera.Point(sorted.object().position()).z,
                    sorted.serial()};
    };
    auto& turns = Lasting<std::vector<Turn>>();
    turns.clear();
    for (Renderer* renderer : Renderer::all()) {
        const Rank own = rankOf(*renderer);
        const SortingGroup* group = renderer->group();
        // Members of a group share the first rank, which keeps them together among outsiders; the
        // second orders them within it.
        turns.push_back({{group ? rankOf(*group) : own, own}, renderer});
    }
    std::sort(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.ranks < b.ranks; });

    batcher.SetView(camera.view());
    for (const Turn& turn : turns) Errors::Guard([&] { turn.renderer->Draw(batcher); });
    // The overlay and the labels come next and must not inherit the camera's view.
    batcher.SetView({});
}

}  // namespace

void Drawing::SetOverlay(Overlay overlay) {
    overlayInUse = overlay;
}

const Batcher& Drawing::Gather() {
    Batcher& batcher = Lasting<Batcher>();
    batcher.Clear();
    if (const Ref<Camera> camera = Camera::main()) DrawWorld(*camera, batcher);
    if (overlayInUse) Errors::Guard([&] { overlayInUse(batcher); });
    ImmediateLabels::Draw(batcher);
    return batcher;
}

}  // namespace engine

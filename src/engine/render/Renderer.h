#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sorting.h"

namespace engine {

class Batcher;
struct Mesh;

/// Something that the main camera draws while it is live. An override of a callback must call this class's.
class Renderer : public Sorted {
public:
    /// In no order.
    static std::span<Renderer* const> all();

    /// The material as it was given, which others may hold too; it may be empty.
    const Material& sharedMaterial() const { return material_; }
    /// A material of this renderer alone: the first call replaces the shared one with a copy.
    const Material& material();
    void SetMaterial(Material material);

    /// The upright rectangle around it in the world.
    virtual Rect bounds() const;
    /// The group that it sorts with, as found when it is first drawn after being enabled or given a new parent.
    virtual const SortingGroup* group();

    /// Adds its triangles in world units. It must not change the tree.
    virtual void Draw(Batcher& batcher) = 0;

protected:
    /// In its object's own space.
    virtual Rect localBounds() const { return {}; }
    /// An empty mesh to build in, good until the next call.
    static Mesh& ScratchMesh();

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool keptWorldPlace) override;

private:
    Material material_;
    Transient<bool> ownsMaterial_;
    Transient<std::optional<Ref<SortingGroup>>> group_;
};

}  // namespace engine

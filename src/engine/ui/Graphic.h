#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Batcher;

/// Something that a canvas draws and that the pointer can hit. An object has one at most.
class Graphic : public Widget {
public:
    /// Its rectangle stops the pointer, even while it is transparent.
    bool raycastTarget = true;

    Color color() const { return color_; }
    virtual void SetColor(Color color);
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    const Material& material() const { return material_; }
    void SetMaterial(Material material) { material_ = std::move(material); }

    /// Its triangles in the object's space, after the mesh effects. They are kept until the rectangle is resized or
    /// `MarkMeshDirty` is called.
    const Mesh& mesh();
    void MarkMeshDirty() { cache_->dirty = true; }

    /// `opacity` is that of the groups above. The default hands `mesh()` to `Paint`. It must not change the tree.
    virtual void Draw(Batcher& batcher, float opacity);

protected:
    /// Fills an empty mesh. The vertices leave out `tint()`, so that a fade rebuilds nothing.
    virtual void FillMesh(Mesh& mesh);
    /// What the vertices' colours are multiplied by.
    virtual Color tint() const { return color_; }
    /// The default paints plain colour, or the material's texture.
    virtual void Paint(Batcher& batcher, const Mesh& mesh, Color tint);

private:
    struct Cache {
        Mesh mesh;
        Rect rect;
        bool dirty = true;
        /// Effects see the final colours, so with one the tint is part of the mesh.
        bool tinted = false;
    };

    void Rebuild();

    Color color_;
    Material material_;
    Transient<Cache> cache_;
};

/// Changes the mesh of its object's graphic each time that is rebuilt, in the order in which effects were added.
/// A quad is four vertices, and six indices in the order 0 1 2 2 3 0.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

    /// To be called when a setting of the effect has changed.
    void MarkMeshDirty() const;

protected:
    void OnEnable() override { MarkMeshDirty(); }
    void OnDisable() override { MarkMeshDirty(); }
};

}  // namespace engine

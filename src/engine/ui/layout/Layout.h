#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace engine {

inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

/// What a rectangle asks for along one axis. What is unset is left to the other components of its object.
struct LayoutWish {
    /// It is never made smaller.
    std::optional<float> least;
    std::optional<float> preferred;
    /// Its weight when spare room is shared out.
    std::optional<float> flexible;

    bool operator==(const LayoutWish&) const = default;
};

/// A component that knows what size suits its object. It calls `Layout::MarkDirty` when that changes.
class LayoutSource {
public:
    /// Widths are settled before heights are asked for.
    virtual LayoutWish WishAlong(int axis) const = 0;

protected:
    ~LayoutSource() = default;
};

/// Rebuilds the layouts in which something has changed, once, at the end of the frame. At rest it does nothing.
class Layout {
public:
    /// Something has changed that the fitter or group on `object`, or the groups above it, depend on.
    static void MarkDirty(Object& object);
    /// Lays out `object` and the groups nested in it at once, whether or not it is shown.
    static void RebuildNow(Object& object);
    /// Rebuilds all that is marked.
    static void Step();

    /// What the enabled components of `object` ask for together. A `LayoutElement` has the last word.
    static LayoutWish WishOf(const Object& object, int axis);
};

/// The base of components that set sizes or places. It asks for a rebuild when it is shown or resized.
class LayoutController : public Widget, public ResizeListener {
protected:
    void MarkDirty() const {
        if (live()) Layout::MarkDirty(object());
    }

    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { Layout::MarkDirty(object()); }
    void OnResized() override { MarkDirty(); }
};

}  // namespace engine

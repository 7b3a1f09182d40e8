#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// States what size its object asks of a group or a fitter, over what a text or a group on the object would ask:
/// `Add<LayoutElement>(LayoutWish{.flexible = 1}, LayoutWish{.preferred = 120})`.
class LayoutElement : public Behaviour<LayoutElement, Widget> {
public:
    explicit LayoutElement(LayoutWish width = {}, LayoutWish height = {}) : width_(width), height_(height) {}

    const LayoutWish& width() const { return width_; }
    void SetWidth(const LayoutWish& width) { Change(width_, width); }
    const LayoutWish& height() const { return height_; }
    void SetHeight(const LayoutWish& height) { Change(height_, height); }

    /// The parent's group leaves it where it is, as for a background or a badge.
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { Change(ignoreLayout_, ignore); }

private:
    void OnEnable() override { Layout::MarkDirty(object()); }
    void OnDisable() override { Layout::MarkDirty(object()); }

    template <class T>
    void Change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        if (live()) Layout::MarkDirty(object());
    }

    LayoutWish width_;
    LayoutWish height_;
    bool ignoreLayout_ = false;
};

}  // namespace engine

#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// How a row or a column sizes its children along one axis.
enum class ChildSize {
    /// Each keeps the size it has.
    Own,
    /// Each gets what it prefers, less if there is no room, more if it is flexible. One that asks for nothing, such as
    /// a picture, keeps the size it has.
    Preferred,
    /// The same, but all are flexible: they share the line's spare room, and fill its breadth.
    Fill,
};

struct LinearLayout {
    Insets padding;
    float spacing = 0;
    /// One of `anchor`: where the children lie if they leave room.
    Vector2 alignment = anchor::kCenter;
    ChildSize widths = ChildSize::Own;
    ChildSize heights = ChildSize::Own;

    bool operator==(const LinearLayout&) const = default;
};

/// What rows and columns share.
class LinearLayoutGroup : public LayoutGroup {
public:
    const LinearLayout& settings() const { return settings_; }

    void ArrangeAlong(int axis) override;
    LayoutWish WishAlong(int axis) const override;

protected:
    LinearLayoutGroup(int mainAxis, const LinearLayout& settings) : mainAxis_(mainAxis), settings_(settings) {}

private:
    struct Claim {
        float least = 0;
        float preferred = 0;
        float flexible = 0;
    };

    Claim ClaimOf(const RectTransform& child, int axis) const;
    /// With the spacing, without the padding.
    Claim ClaimOfAll(int axis) const;
    void ArrangeInLine(int axis);
    void ArrangeAcross(int axis);

    int mainAxis_;
    LinearLayout settings_;
};

/// A row, from left to right.
class HorizontalLayoutGroup : public Behaviour<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    explicit HorizontalLayoutGroup(const LinearLayout& settings = {}) : Behaviour(kHorizontal, settings) {}
};

/// A column, from the top down.
class VerticalLayoutGroup : public Behaviour<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    explicit VerticalLayoutGroup(const LinearLayout& settings = {}) : Behaviour(kVertical, settings) {}
};

}  // namespace engine

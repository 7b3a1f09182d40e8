/*
 * Sizes and places the children of a row or a column. Each child is first reduced to a claim: the
 * least it takes, what it prefers and its weight for spare room. The joined claims answer whoever
 * asks the group for its size, and arranging starts from the same claims, so asking and placing
 * agree.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include "engine/ui/layout/ContentSizeFitter.h"

namespace engine {

LinearLayoutGroup::Claim LinearLayoutGroup::ClaimOf(const RectTransform& child, int axis) const {
    // A child that fits itself does so after its group, which must leave it the room.
    const auto fitter = child.object().Get<ContentSizeFitter>();
    // Least and preferred are equal, so the line neither squeezes nor stretches it.
    if (const auto fitted = fitter ? fitter->LengthAlong(axis) : std::nullopt) return {*fitted, *fitted};

    const ChildSize rule = axis == kHorizontal ? settings_.widths : settings_.heights;
    const float own = child.size()[axis];
    if (rule == ChildSize::Own) return {own, own};

    const LayoutWish wish = Layout::WishOf(child.object(), axis);
    const float least = wish.least.value_or(0);
    // A stated weight wins over the rule: a wish with flexible 0 opts out of `Fill`.
    const float flexible = wish.flexible.value_or(rule == ChildSize::Fill ? 1 : 0);
    if (!wish.preferred && flexible <= 0) return {std::max(own, least), std::max(own, least)};
    return {least, wish.preferred.value_or(least), flexible};
}

LinearLayoutGroup::Claim LinearLayoutGroup::ClaimOfAll(int axis) const {
    const auto children = laidOutChildren();
    const bool inLine = axis == mainAxis_;
    const auto join = [inLine](float a, float b) { return inLine ? a + b : std::max(a, b); };
    // Three children at spacing 10 have 20 of gaps. The check for none matters: `size()` is
    // unsigned, and 0 - 1 would wrap to a huge number.
    const float gaps = inLine && !children.empty() ? settings_.spacing * static_cast<float>(children.size() - 1) : 0;
    Claim all{gaps, gaps};
    for (const RectTransform* child : children) {
        const Claim claim = ClaimOf(*child, axis);
        all = {join(all.least, claim.least), join(all.preferred, claim.preferred), join(all.flexible, claim.flexible)};
    }
    return all;
}

LayoutWish LinearLayoutGroup::WishAlong(int axis) const {
    const Claim all = ClaimOfAll(axis);
    const float padding = PaddingAlong(axis, settings_.padding);
    LayoutWish wish{.least = all.least + padding, .preferred = all.preferred + padding};
    // However many children are flexible, the group itself asks with a weight of one.
    if (all.flexible > 0) wish.flexible = 1;
    return wish;
}

void LinearLayoutGroup::ArrangeAlong(int axis) {
    if (axis == mainAxis_) {
        ArrangeInLine(axis);
    } else {
        ArrangeAcross(axis);
    }
}

void LinearLayoutGroup::ArrangeInLine(int axis) {
    const Span room = SpanInside(axis, settings_.padding);
    const Claim all = ClaimOfAll(axis);
    // How far the room reaches from least to preferred: 100 and 200 in a room of 150 give 0.5, and
    // each child gets half of its own difference.
    const float granted = InverseLerp(all.least, all.preferred, room.length);
    const float spare = all.flexible > 0 ? std::max(room.length - all.preferred, 0.0f) : 0;

    float start = Aligned(axis, room, Lerp(all.least, all.preferred, granted) + spare, settings_.alignment);
    for (RectTransform* child : laidOutChildren()) {
        const Claim claim = ClaimOf(*child, axis);
        // Spare room of 100 with weights 1 and 3 adds 25 and 75. It is above 0 only if the sum of
        // weights is, so this never divides by 0.
        const float extra = spare > 0 ? spare * claim.flexible / all.flexible : 0;
        const float length = Lerp(claim.least, claim.preferred, granted) + extra;
        PlaceChild(*child, axis, {start, length});
        start += length + settings_.spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) {
    const Span room = SpanInside(axis, settings_.padding);
    for (RectTransform* child : laidOutChildren()) {
        const Claim claim = ClaimOf(*child, axis);
        const float most = claim.flexible > 0 ? room.length : std::min(claim.preferred, room.length);
        // The least comes last and may overrun the room: least 120 and preferred 150 in a room of
        // 100 give 120.
        const float length = std::max(claim.least, most);
        PlaceChild(*child, axis, {Aligned(axis, room, length, settings_.alignment), length});
    }
}

}  // namespace engine

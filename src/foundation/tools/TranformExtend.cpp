/*
 * Removes, finds and sorts an object's direct children.
 */
#include "foundation/tools/TranformExtend.h"

#include "engine/culture/Culture.h"

namespace foundation::TranformExtend {

void DestroyChildren(Ref<Object> transform) {
    for (Object* child : transform->children()) child->Destroy();
}

void DestroyChildrenImmediate(Ref<Object> transform) {
    // A copy, because destroying at once changes the list being walked. The check below passes
    // over a child that an earlier destruction took with it.
    const auto children = transform->CopyChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->DestroyNow();
    }
}

Ref<Object> GetFirstChild(Ref<Object> transform) {
    return transform->childCount() > 0 ? transform->children().front() : nullptr;
}

Ref<Object> GetLastChild(Ref<Object> transform) {
    return transform->childCount() > 0 ? transform->children().back() : nullptr;
}

void SortChildrenByName(Ref<Object> transform, bool reverse) {
    auto children = transform->CopyChildren();
    std::ranges::sort(children, [reverse](const Ref<Object>& a, const Ref<Object>& b) {
        const int order = Culture::Current().Compare(a->name, b->name);
        return reverse ? order > 0 : order < 0;
    });
    // Each child goes behind all the others in turn, so after the pass they stand in sorted order.
    // Equal names have no fixed order among themselves.
    for (const auto& child : children) child->MakeLastSibling();
}

}  // namespace foundation::TranformExtend

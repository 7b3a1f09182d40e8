#include "engine/ui/layout/Layout.h"

#include <utility>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

/// One layout can resize another below it. Layouts that keep unsettling each other get no more rounds than this.
constexpr int kMostRounds = 8;

struct Rebuilds {
    std::vector<Ref<Object>> waiting;
    std::vector<Ref<Object>> running;
    /// The changes that a rebuild makes must not ask for the same rebuild again.
    Ref<Object> current;
};

template <class T>
T* Enabled(const Object& object) {
    T* component = object.Get<T>().Get();
    return component && component->enabled() ? component : nullptr;
}

void Apply(Object& object, int axis) {
    if (auto* fitter = Enabled<ContentSizeFitter>(object)) fitter->FitAlong(axis);
    auto* group = Enabled<LayoutGroup>(object);
    if (!group) return;
    group->ArrangeAlong(axis);
    for (Object* child : object.children()) {
        if (child->active()) Apply(*child, axis);
    }
}

}  // namespace

void Layout::MarkDirty(Object& object) {
    Object* root = &object;
    while (root->parent() && Enabled<LayoutGroup>(*root->parent())) root = root->parent().Get();
    if (!Enabled<LayoutGroup>(*root) && !Enabled<ContentSizeFitter>(*root)) return;

    auto& rebuilds = Lasting<Rebuilds>();
    const Ref<Object> marked = root;
    if (marked != rebuilds.current && std::ranges::count(rebuilds.waiting, marked) == 0) {
        rebuilds.waiting.push_back(marked);
    }
}

void Layout::RebuildNow(Object& object) {
    Ref<Object>& current = Lasting<Rebuilds>().current;
    const Ref<Object> outer = std::exchange(current, object);
    Errors::Guard([&] {
        Apply(object, kHorizontal);
        Apply(object, kVertical);
    });
    current = outer;
}

void Layout::Step() {
    auto& rebuilds = Lasting<Rebuilds>();
    if (!rebuilds.running.empty()) return;
    for (int round = 0; round < kMostRounds && !rebuilds.waiting.empty(); ++round) {
        std::swap(rebuilds.waiting, rebuilds.running);
        for (const Ref<Object>& root : rebuilds.running) {
            if (root && root->activeInTree()) RebuildNow(*root);
        }
        rebuilds.running.clear();
    }
}

LayoutWish Layout::WishOf(const Object& object, int axis) {
    LayoutWish wish;
    for (const auto& component : object.components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(component.get());
        if (!source || !component->enabled()) continue;
        const LayoutWish own = source->WishAlong(axis);
        wish = {std::max(wish.least, own.least), std::max(wish.preferred, own.preferred),
                std::max(wish.flexible, own.flexible)};
    }
    if (const auto* element = Enabled<LayoutElement>(object)) {
        const LayoutWish& stated = axis == kHorizontal ? element->width() : element->height();
        if (stated.least) wish.least = stated.least;
        if (stated.preferred) wish.preferred = stated.preferred;
        if (stated.flexible) wish.flexible = stated.flexible;
    }
    if (wish.preferred) wish.preferred = std::max(wish.preferred, wish.least);
    return wish;
}

}  // namespace engine

/*
 * Finds an object by a search that backs up when a choice leads nowhere. FindByPath splits the
 * path, and Follow tries the candidates for the first step, calling itself on their children with
 * the steps left. Candidates ranks those objects with SortBackToFront, turned round so that the
 * topmost is tried first.
 */
#include "app/playtest/ObjectPath.h"

#include <map>

#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"
#include "engine/ui/Overlay.h"

namespace app {
namespace {

using Objects = std::span<Object* const>;

void GatherNamed(Objects objects, std::string_view name, std::vector<Object*>& found) {
    for (Object* each : objects) {
        if (!each->active()) continue;
        if (each->name == name) found.push_back(each);
        GatherNamed(each->children(), name, found);
    }
}

/// What one step of a path may mean among and below `objects`, the likeliest first.
std::vector<Object*> Candidates(Objects objects, std::string_view step) {
    std::vector<Object*> found;
    if (auto index = Culture::Named("en").ParseInt(step)) {
        // The count goes down only at active objects, as the && stops at the others: among an
        // inactive child, A and B, step 1 takes B.
        const auto nth = std::ranges::find_if(objects, [&](Object* each) { return each->active() && (*index)-- == 0; });
        if (nth != objects.end()) found.push_back(*nth);
        return found;
    }
    GatherNamed(objects, step, found);
    SortBackToFront(found);
    std::ranges::reverse(found);
    return found;
}

Ref<Object> Follow(Objects objects, std::span<const std::string> steps) {
    for (Object* candidate : Candidates(objects, steps.front())) {
        if (steps.size() == 1) return candidate;
        if (auto found = Follow(candidate->children(), steps.subspan(1))) return found;
    }
    return {};
}

}  // namespace

Ref<Object> FindByPath(std::string_view path) {
    return Follow(Object::roots(), Split(path, '/'));
}

void SortBackToFront(std::vector<Object*>& objects) {
    std::multimap<int, Object*> byOrder;
    // A multimap keeps equal keys in the order they went in, so objects with the same sorting
    // order stay in tree order.
    for (Object* each : objects) byOrder.emplace(Overlay::SortingOrderOf(*each), each);
    std::ranges::transform(byOrder, objects.begin(), [](const auto& entry) { return entry.second; });
}

}  // namespace app

/*
 * Flattens the trees under all canvases into one list of graphics, back to front, which both
 * drawing and pointer hits use. A search of the tree finds the scopes, the objects whose canvas,
 * group, mask or control affects what is below them, and sorts the graphics. Each request then
 * refreshes the scopes from parent to child and pairs every live graphic on an enabled canvas with
 * its scope's surroundings. Drawing walks the list forwards, hit tests walk it backwards. The list
 * and the scopes are shared state that the next request overwrites.
 */
#include "engine/ui/Overlay.h"

#include <limits>
#include <ranges>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

constexpr int kOutside = -1;

Rect Common(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.min, b.min);
    // The outer max keeps the size from going negative when the boxes are apart: 0..10 and 20..30
    // give an empty box at 20.
    return Rect::Between(min, glm::max(min, glm::min(a.max(), b.max())));
}

/// An object that changes the surroundings of all on and below it.
struct Scope {
    int parent = kOutside;
    int order = 0;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const Selectable* control = nullptr;
    Surroundings surroundings;

    // The order matters. A canvas that sorts itself first drops the clip and zoom from above, and
    // the control's zoom must be in place before the mask is converted to drawn pixels. Opacity
    // and the enabled flag add up along the way down, while the nearest canvas alone decides
    // whether the pointer is received.
    void Refresh(const Surroundings& above) {
        surroundings = above;
        if (canvas) {
            surroundings.canvasEnabled &= canvas->live();
            surroundings.canvasReceivesPointer = canvas->receivesPointer;
            if (canvas->overrideSorting()) {
                surroundings.clip.reset();
                surroundings.zoom = 1;
                surroundings.shift = {};
            }
        }
        if (group && group->live()) {
            surroundings.opacity *= group->alpha();
            surroundings.groupsBlockPointer &= group->blocksRaycasts;
        }
        if (control && control->live()) AnswerPress();
        if (mask && mask->live()) Clip();
    }

    void AnswerPress() {
        if (!control->interactable()) surroundings.opacity *= control->disabledOpacity;
        const float zoom = control->pressZoom();
        if (zoom == 1) return;
        // Shrinks about the control's centre c: a pixel p goes to p * zoom + c * (1 - zoom), and
        // the zoom from above then scales both terms. With c at 100, a press zoom of 0.9 and
        // nothing above, the shift is 10 and pixel 100 stays at 90 + 10. The shift must come
        // first, since it needs the zoom from before the next line.
        surroundings.shift += control->rectTransform().screenBounds().center() * (1 - zoom) * surroundings.zoom;
        surroundings.zoom *= zoom;
    }

    void Clip() {
        const Rect bounds = mask->rectTransform().screenBounds();
        const Rect drawn{bounds.min * surroundings.zoom + surroundings.shift, bounds.size * surroundings.zoom};
        surroundings.clip = surroundings.clip ? Common(*surroundings.clip, drawn) : drawn;
    }
};

/// The active graphics in drawing order. The tree is searched only after it has changed; what may change without it,
/// such as a group's alpha, is worked out on each use, once for each scope.
class DrawingOrder {
public:
    // An empty version equals no tree version, so the next request searches again.
    void MarkStale() { treeVersion_.reset(); }

    std::span<const PlacedGraphic> Place() {
        if (treeVersion_ != Object::treeVersion()) Search();
        for (Scope& scope : scopes_) {
            // Parents have lower indices, so their surroundings are already fresh here.
            scope.Refresh(scope.parent == kOutside ? Surroundings{} : scopes_[scope.parent].surroundings);
        }
        placed_.clear();
        for (const Entry& entry : entries_) {
            const Surroundings& around = scopes_[entry.scope].surroundings;
            if (around.canvasEnabled && entry.graphic->live()) placed_.push_back({entry.graphic, &around});
        }
        return placed_;
    }

private:
    struct Entry {
        Graphic* graphic;
        int scope;
        /// The sorting order, then the place in the tree.
        std::pair<int, std::size_t> rank;
    };

    void Search() {
        treeVersion_ = Object::treeVersion();
        scopes_.clear();
        entries_.clear();
        for (const Object* root : Object::roots()) {
            if (root->activeInTree()) SearchFrom(*root, kOutside);
        }
        std::ranges::sort(entries_, {}, &Entry::rank);
    }

    void SearchFrom(const Object& object, int scope) {
        // Until a canvas is met nothing is enlisted, but the children are still searched, as a
        // canvas may stand at any depth.
        if (scope != kOutside || HasCanvas(object)) scope = Enlist(object, scope);
        for (const Object* child : object.children()) {
            if (child->activeInTree()) SearchFrom(*child, scope);
        }
    }

    static bool HasCanvas(const Object& object) {
        return std::ranges::any_of(object.components(), [](const auto& each) { return As<Canvas>(*each) != nullptr; });
    }

    /// For final types. It is asked of every component in the world, where a `dynamic_cast` would cost more than all
    /// the rest; the program is linked as one piece, so a type has one descriptor.
    template <class T>
    static const T* As(const Component& component) {
        // Matches the exact type alone; a class derived from T would be missed.
        return &typeid(component) == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
    }

    /// Returns the scope of the object's children.
    int Enlist(const Object& object, int scope) {
        Scope own{.parent = scope};
        Graphic* graphic = nullptr;
        for (const auto& component : object.components()) {
            if (As<RectTransform>(*component)) continue;
            if (!own.canvas) own.canvas = As<Canvas>(*component);
            if (!own.group) own.group = As<CanvasGroup>(*component);
            if (!own.mask) own.mask = As<Mask>(*component);
            if (!graphic) graphic = dynamic_cast<Graphic*>(component.get());
            if (!own.control && component.get() != graphic) own.control = dynamic_cast<Selectable*>(component.get());
        }
        if (own.canvas || own.group || own.mask || own.control) {
            // A canvas with no scope above sorts by its own order even without overriding. The
            // lookup of the parent's order is never reached from outside, because the search
            // enters there only with a canvas.
            const bool sorts = own.canvas && (scope == kOutside || own.canvas->overrideSorting());
            own.order = sorts ? own.canvas->sortingOrder() : scopes_[scope].order;
            scope = static_cast<int>(scopes_.size());
            scopes_.push_back(own);
        }
        // The running count breaks ties: graphics of equal order stay in the sequence in which the
        // tree was walked, parents before children, although the sort itself is not stable.
        if (graphic) entries_.push_back({graphic, scope, {scopes_[scope].order, entries_.size()}});
        return scope;
    }

    std::optional<std::uint64_t> treeVersion_;
    /// Parents come before their children.
    std::vector<Scope> scopes_;
    std::vector<Entry> entries_;
    std::vector<PlacedGraphic> placed_;
};

View Zoomed(const Surroundings& around) {
    return {{{around.zoom, 0, 0}, {0, around.zoom, 0}, {0, 0, 0}, {around.shift, 1}}};
}

}  // namespace

bool PlacedGraphic::visible() const {
    if (surroundings->opacity * graphic->alpha() <= 0) return false;
    const RectTransform& rect = graphic->rectTransform();
    const Rect screen{{0, 0}, Screen::size()};
    const Rect shown = Common(screen, surroundings->clip.value_or(screen));
    return rect.ScreenToLocal({}) && shown.size.x * shown.size.y > 0 && shown.Overlaps(rect.screenBounds());
}

bool PlacedGraphic::StopsPointerAt(Vector2 screenPoint) const {
    const Surroundings& around = *surroundings;
    return graphic->raycastTarget && around.canvasReceivesPointer && around.groupsBlockPointer &&
           (!around.clip || around.clip->Contains(screenPoint)) &&
           graphic->rectTransform().ContainsScreenPoint(screenPoint);
}

std::span<const PlacedGraphic> Overlay::graphics() {
    return Lasting<DrawingOrder>().Place();
}

void Overlay::Draw(Batcher& batcher) {
    const Surroundings* current = nullptr;
    for (const auto& [graphic, around] : graphics()) {
        if (around->opacity <= 0) continue;
        // Graphics of one scope share one surroundings object, so comparing pointers is enough to
        // set view and clip only when the scope changes.
        if (std::exchange(current, around) != around) {
            batcher.SetView(Zoomed(*around));
            batcher.SetClip(around->clip);
        }
        Errors::Guard([&] { graphic->Draw(batcher, around->opacity); });
    }
    // Whatever is batched next must not inherit the last scope's zoom and clip.
    batcher.SetView({});
    batcher.SetClip(std::nullopt);
}

void Overlay::Raycast(Vector2 screenPoint, std::vector<Ref<Object>>& hits) {
    hits.clear();
    for (const PlacedGraphic& placed : graphics() | std::views::reverse) {
        if (placed.StopsPointerAt(screenPoint)) hits.emplace_back(placed.graphic->object());
    }
}

Ref<Object> Overlay::TopmostAt(Vector2 screenPoint) {
    for (const PlacedGraphic& placed : graphics() | std::views::reverse) {
        if (placed.StopsPointerAt(screenPoint)) return placed.graphic->object();
    }
    return {};
}

int Overlay::SortingOrderOf(const Object& object) {
    const auto canvas = object.GetAbove<Canvas>();
    if (!canvas) return std::numeric_limits<int>::min();
    // The same rule as in the search: a nested canvas that does not override passes the question
    // on to its parent. A root stops here, before a parent is needed.
    if (canvas->overrideSorting() || canvas->isRoot()) return canvas->sortingOrder();
    return SortingOrderOf(*canvas->object().parent());
}

// Sorting orders are read during the search only, unlike alpha or clip, so a changed order has no
// effect until the list is marked stale.
void Overlay::MarkOrderChanged() {
    Lasting<DrawingOrder>().MarkStale();
}

}  // namespace engine

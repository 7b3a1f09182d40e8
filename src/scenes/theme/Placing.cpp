/*
 * Creates the bare objects of the interface and decides how each gets its position and size. A
 * thing is either laid out by its parent's row, column or grid, guided by the wishes in its
 * `LayoutElement`, or pinned or stretched, which makes the layout ignore it. The templates of the
 * header end in the four functions of `placing`, which write those wishes and the rectangle. Some
 * choices depend on the parent as it is at the time of the call, so a row is to be set up before
 * its children are widened.
 */
#include "scenes/theme/Placing.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace scenes::theme {
namespace {

LinearLayout LayoutOf(const Flow& flow) {
    return {flow.padding, flow.gap, flow.align, ChildSize::Preferred, ChildSize::Preferred};
}

template <class Group>
Object& SetFlow(Node thing, const Flow& flow) {
    // The old group goes at once, before the new one is added, so that two never arrange the same
    // children. This is how `AsRow` turns a finished column into a row.
    if (const auto former = thing->Get<LayoutGroup>()) former->DestroyNow();
    thing->Add<Group>(LayoutOf(flow));
    return *thing;
}

void SetWish(Node thing, int axis, const LayoutWish& wish) {
    // An existing element is reused, so the wish for the other axis survives.
    auto& element = thing->GetOrAdd<LayoutElement>();
    axis == kHorizontal ? element.SetWidth(wish) : element.SetHeight(wish);
}

/// Whether it stands in a row whose width does not come from what is in it.
bool InRowOfGivenWidth(Node thing) {
    const Ref<Object> row = thing->parent();
    if (!row || !row->Get<HorizontalLayoutGroup>()) return false;
    const Ref<LayoutElement> element = row->Get<LayoutElement>();
    // A row fresh from `Row` passes by its flexible 1; after `Snug` it has 0 and fails, since its
    // content then sets its width.
    if (!element || element->width().preferred > 0) return true;
    return !row->Get<ContentSizeFitter>() && element->width().flexible != 0;
}

}  // namespace

Object& ScreenCanvas(Node parent, std::string name, int sortingOrder) {
    Object& object = parent->AddChild(std::move(name));
    auto& canvas = object.Add<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    object.Add<CanvasScaler>();
    return object;
}

Object& Layer(Node parent, std::string name) {
    return Stretch(parent->AddChild(std::move(name)));
}

Object& Box(Node parent, std::string name, Vector2 size) {
    Object& box = parent->AddChild(std::move(name));
    Node(box).rect().SetSize(size);
    return box;
}

Object& Row(Node parent, std::string name, const Flow& flow) {
    Object& row = AsRow(parent->AddChild(std::move(name)), flow);
    // Not `Wide`: that could ask for no width at all inside another row, whereas this row still
    // asks for what its content needs.
    SetWish(row, kHorizontal, {.flexible = 1});
    return row;
}

Object& Column(Node parent, std::string name, const Flow& flow) {
    return Wide(AsColumn(parent->AddChild(std::move(name)), flow));
}

Object& AsRow(Node thing, const Flow& flow) {
    return SetFlow<HorizontalLayoutGroup>(thing, flow);
}

Object& AsColumn(Node thing, const Flow& flow) {
    return SetFlow<VerticalLayoutGroup>(thing, flow);
}

Object& Grid(Node parent, std::string name, Vector2 cellSize, float gap) {
    Object& grid = parent->AddChild(std::move(name));
    grid.Add<GridLayoutGroup>(GridLayout{.cellSize = cellSize, .spacing = Vector2(gap)});
    return Wide(grid);
}

// The current size is handed back to `Place`, so pinning moves a thing without resizing it. Things
// that can measure their content get a fitter, because no parent layout sizes them any more;
// pinning again adds no second one.
void placing::Pin(Node thing, Vector2 anchor, Vector2 pivot, Vector2 offset) {
    auto& element = thing->GetOrAdd<LayoutElement>();
    element.SetIgnoreLayout(true);
    // Outside its row there is no share to take.
    if (element.width().preferred == 0) element.SetWidth({});
    thing.rect().Place(anchor, offset, thing.rect().size()).SetPivot(pivot);
    if (thing->Get<LayoutSource>() && !thing->Get<ContentSizeFitter>()) {
        thing->Add<ContentSizeFitter>(Fit::Preferred, Fit::Preferred);
    }
}

void placing::Stretch(Node thing, Insets insets) {
    thing->GetOrAdd<LayoutElement>().SetIgnoreLayout(true);
    thing.rect().Stretch(insets);
}

void placing::Fix(Node thing, int axis, float length) {
    // The rectangle serves a thing that is pinned, the wish one in a row or column. Flexible 0
    // keeps it from growing into spare room.
    thing.rect().SetSizeAlong(axis, length);
    SetWish(thing, axis, {.least = length, .preferred = length, .flexible = 0});
}

void placing::Share(Node thing, int axis, float weight) {
    // Asking for nothing of its own keeps the shares in proportion, and a long text from squeezing its neighbours.
    const bool takesWhatIsLeft = weight > 0 && (axis == kVertical || InRowOfGivenWidth(thing));
    // Two children of weights 1 and 2 in a given width of 300, without gaps, get 100 and 200. A
    // weight of 0, as from `Snug`, leaves the content's own size and takes no share. Either wish
    // replaces an earlier one for this axis.
    SetWish(thing, axis, takesWhatIsLeft ? LayoutWish{0, 0, weight} : LayoutWish{.flexible = weight});
}

}  // namespace scenes::theme

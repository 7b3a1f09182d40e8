#pragma once

// Where things go. In a row or a column a thing needs no placing: it takes the size that suits it. Elsewhere it is
// pinned or stretched. Each adjuster hands its argument back, so that they nest:
//
//     window.score = Pin(BigNumber(hud, "score"), anchor::kTop, {0, -120});

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Floor.h"

namespace scenes::theme {

// The three gaps between things.
inline constexpr float kGapTight = 10;
inline constexpr float kGap = 24;
inline constexpr float kGapWide = 40;

/// A parameter that takes an object, one of its components, or a `Ref` to either.
class Node {
public:
    Node(Object& object) : object_(&object) {}
    Node(const Component& component) : object_(&component.object()) {}
    template <class T>
    Node(const Ref<T>& ref) : Node(*ref) {}

    Object& operator*() const { return *object_; }
    Object* operator->() const { return object_; }
    RectTransform& rect() const { return object_->GetOrAdd<RectTransform>(); }

private:
    Object* object_;
};

/// A canvas over the whole screen, whose units are the screen's pixels. Higher orders lie on top.
Object& ScreenCanvas(Node parent, std::string name, int sortingOrder = 0);
/// An invisible rectangle that fills its parent.
Object& Layer(Node parent, std::string name);
/// An invisible rectangle of one size, to pin things in.
Object& Box(Node parent, std::string name, Vector2 size);

struct Flow {
    float gap = kGap;
    /// Where the children lie if they leave room.
    Vector2 align = anchor::kCenter;
    Insets padding{};
};

/// Rows and columns are as wide as their parent row or column lets them be, and as high as their content.
/// Hidden children take no room.
Object& Row(Node parent, std::string name, const Flow& flow = {});
Object& Column(Node parent, std::string name, const Flow& flow = {});
/// Lets an existing object, such as a card, lay out its children in this way from now on.
Object& AsRow(Node thing, const Flow& flow = {});
Object& AsColumn(Node thing, const Flow& flow = {});
/// Cells of one size, as many to a line as fit.
Object& Grid(Node parent, std::string name, Vector2 cellSize, float gap = kGap);

namespace placing {
void Pin(Node thing, Vector2 anchor, Vector2 pivot, Vector2 offset);
void Stretch(Node thing, Insets insets);
void Fix(Node thing, int axis, float length);
void Share(Node thing, int axis, float weight);
}  // namespace placing

/// Puts its edge or corner on the same one of its parent, `offset` away (y points up), outside any row or column.
/// A pinned text, row or column is as large as its content, unless it is given a size.
template <class T>
T Pin(T&& thing, Vector2 anchor, Vector2 offset = {}) {
    placing::Pin(thing, anchor, anchor, offset);
    return thing;
}

/// The same with its centre, about which it then turns and scales.
template <class T>
T PinCenter(T&& thing, Vector2 anchor = anchor::kCenter, Vector2 offset = {}) {
    placing::Pin(thing, anchor, anchor::kCenter, offset);
    return thing;
}

/// Lets it fill its parent but for `insets`, outside any row or column.
template <class T>
T Stretch(T&& thing, Insets insets = {}) {
    placing::Stretch(thing, insets);
    return thing;
}

template <class T>
T Width(T&& thing, float width) {
    placing::Fix(thing, 0, width);
    return thing;
}

template <class T>
T Height(T&& thing, float height) {
    placing::Fix(thing, 1, height);
    return thing;
}

template <class T>
T Size(T&& thing, Vector2 size) {
    return Height(Width(thing, size.x), size.y);
}

/// Gives it the spare width of its row, shared by weight, or the whole width of its column.
template <class T>
T Wide(T&& thing, float weight = 1) {
    placing::Share(thing, 0, weight);
    return thing;
}

/// Gives it the spare height of its column, or the whole height of its row.
template <class T>
T Tall(T&& thing, float weight = 1) {
    placing::Share(thing, 1, weight);
    return thing;
}

/// Keeps a row, a column or a card as narrow as its content.
template <class T>
T Snug(T&& thing) {
    placing::Share(thing, 0, 0);
    return thing;
}

template <class T>
T Hidden(T&& thing) {
    Node(thing)->SetActive(false);
    return thing;
}

}  // namespace scenes::theme

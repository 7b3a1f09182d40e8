/*
 * Shows the chosen option as a caption, and opens a list of rows to choose another. Open measures
 * the room, makes the rows anew from the template, places the list over a backdrop and fades it
 * in. Since rows are made only on opening, a change of the options closes the list. Picking a row
 * closes it too and goes through SetValue, which calls the listeners only if the value has
 * changed.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.12f;
/// Enough to cover the screen from anywhere on it, also while the control's window is still growing.
constexpr float kBackdropSize = 100000;

}  // namespace

void Dropdown::ClearOptions() {
    // The value stays as it is, so options that are added later show the old choice again, clamped
    // to their count.
    options_.clear();
    Close();
    ShowCaption();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    Close();
    ShowCaption();
}

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueSilently(value);
    // Compared after clamping: with three options and a value of 2, setting 9 gives 2 again and
    // calls nobody.
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::SetValueSilently(int value) {
    value_ = Clamped(value);
    ShowCaption();
}

void Dropdown::Open() {
    const std::optional<Rect> room = Room();
    if (isOpen() || options_.empty() || !room) return;

    // More rows than the room holds move closer together.
    const auto count = static_cast<float>(options_.size());
    // Ten rows of 100 in a room 820 high with a padding of 10 get (820 - 20) / 10 = 80 each.
    const float rowHeight = std::min(itemTemplate->rectTransform().size().y, (room->size.y - 2 * padding) / count);
    MakeRows(rowHeight);
    PlaceList(count * rowHeight + 2 * padding, *room);
    CoverScreen();

    Object& panel = list->object();
    panel.GetOrAdd<Canvas>().OverrideSorting(kSortingOrder + 1);
    panel.SetActive(true);
    auto& group = panel.GetOrAdd<CanvasGroup>();
    // Hiding the panel does not stop its tweens, so one left from the last opening would pull at
    // the alpha beside the new one.
    KillTweens(group);
    group.SetAlpha(0);
    Fade(group, 1, kFadeSeconds);
}

void Dropdown::Close() {
    // Also called on waking, before there is a backdrop.
    if (list) list->object().SetActive(false);
    if (backdrop_) backdrop_->SetActive(false);
}

void Dropdown::OnPointerDown(const PointerEvent& event) {
    if (!isOpen()) Selectable::OnPointerDown(event);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    // Closing does not ask for `Usable`, so a list can still be closed after its control has been
    // switched off.
    if (isOpen()) {
        Close();
    } else if (Usable()) {
        Open();
    }
}

void Dropdown::Wake() {
    Close();
    // Without options the caption keeps the text that it came with.
    if (!options_.empty()) ShowCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

int Dropdown::Clamped(int value) const {
    // With no options the inner result is -1 and the outer one lifts it to 0, so callers must rule
    // out an empty list before they use it as an index.
    return std::max(0, std::min(value, static_cast<int>(options_.size()) - 1));
}

void Dropdown::ShowCaption() const {
    if (captionText) captionText->SetText(options_.empty() ? "" : options_[Clamped(value_)]);
}

void Dropdown::MakeRows(float rowHeight) {
    for (const Ref<Object>& row : std::exchange(rows_, {})) row->DestroyNow();
    itemTemplate->object().SetActive(false);
    for (int i = 0; i < std::ssize(options_); ++i) {
        Object& row = itemTemplate->object().Clone(list->object());
        rows_.emplace_back(row);
        row.name = "Item" + std::to_string(i);
        row.GetBelow<Text>()->SetText(options_[i]);

        auto& toggle = *row.Get<Toggle>();
        // Rows hang down from the list's top edge: with a padding of 10 and a height of 80, row 2
        // reaches from -170 to -250.
        const float top = -padding - static_cast<float>(i) * rowHeight;
        toggle.rectTransform().SetAnchors(anchor::kTopLeft, anchor::kTopRight);
        toggle.rectTransform().SetOffsets({padding, top - rowHeight}, {-padding, top});
        toggle.SetIsOnSilently(i == Clamped(value_));
        toggle.onValueChanged.Listen(self(), [this, i] {
            // Closed first, so that a listener to the new value finds the list shut and may open
            // it again.
            Close();
            SetValue(i);
        });
        row.SetActive(true);
    }
}

std::optional<Rect> Dropdown::Room() const {
    const auto inside = [this](const Rect& bounds) -> std::optional<Rect> {
        const auto min = rectTransform().ScreenToLocal(bounds.min);
        const auto max = rectTransform().ScreenToLocal(bounds.max());
        if (!min || !max) return std::nullopt;
        return Rect::Between(glm::min(*min, *max), glm::max(*min, *max));
    };
    std::optional<Rect> room = inside(Screen::safeArea);
    if (!room || !area) return room;
    const std::optional<Rect> chosen = inside(area->screenBounds());
    if (!chosen) return room;
    const Vector2 min = glm::max(room->min, chosen->min);
    // Where the two do not overlap, the upper corner is raised to the lower one, which gives an
    // empty room and not a negative size.
    return Rect::Between(min, glm::max(min, glm::min(room->max(), chosen->max())));
}

void Dropdown::PlaceList(float height, const Rect& room) const {
    const Rect own = rectTransform().rect();
    const Vector2 size{list->size().x, height};
    Vector2 corner{own.center().x - size.x / 2, own.min.y - padding - height};
    // Below the control if it fits there, otherwise above.
    if (corner.y < room.min.y) corner.y = own.max().y + padding;
    // The lower bound is applied last, so a list too large for the room keeps to its left and
    // bottom edges and runs over at the others.
    corner = glm::max(room.min, glm::min(corner, room.max() - size));
    list->SetSize(size);
    // The position is that of the pivot: a list 200 wide with a pivot of 0.5 goes 100 to the right
    // of its corner.
    list->object().SetLocalPosition({corner + size * list->pivot(), 0});
}

void Dropdown::CoverScreen() {
    // It has no handler of its own: a click on it comes up to the control.
    if (!backdrop_) {
        backdrop_ = object().AddChild("Backdrop");
        backdrop_->Add<Canvas>().OverrideSorting(kSortingOrder);
        backdrop_->Add<Image>(kClear).rectTransform().SetSize(Vector2(kBackdropSize));
    }
    backdrop_->SetActive(true);
}

}  // namespace engine

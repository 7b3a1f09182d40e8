#include "engine/ui/controls/InputText.h"

#include "engine/core/Clock.h"
#include "engine/render/Batcher.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

constexpr float kBarWidth = 4;
/// Keeps the caret, and letters that lean out, clear of the mask.
constexpr float kMargin = 4;
constexpr double kBlinkSeconds = 1.06;

}  // namespace

InputText::InputText(int fontSize, Color color)
    : Behaviour("",
                TextStyle{.fontSize = fontSize, .alignment = TextAnchor::MiddleLeft, .richText = false, .wrap = false},
                color) {}

void InputText::Wake() {
    object().GetOrAdd<Mask>();
}

Rect InputText::TextBox() const {
    const Rect own = rectTransform().rect();
    return {{own.min.x + kMargin - state_->slide, own.min.y},
            {std::max(own.size.x - 2 * kMargin, preferredWidth()), own.size.y}};
}

void InputText::SetMarks(const std::optional<Marks>& marks) {
    state_->marks = marks;
    state_->blinkStart = Clock::unscaledTime();
    SlideToCaret();
}

void InputText::SlideToCaret() {
    float slide = 0;
    if (state_->marks) {
        const Rect own = rectTransform().rect();
        const float right = own.max().x - kMargin;
        const auto unslid = [this](std::size_t index) { return layout().CaretAt(index).min.x + state_->slide; };
        const float caret = unslid(state_->marks->caret);
        slide = std::min(state_->slide, caret - own.min.x - kMargin);
        slide = std::min(slide, unslid(layout().characters().size()) - right);
        slide = std::max({slide, caret - right, 0.0f});
    }
    if (slide != state_->slide) MarkMeshDirty();
    state_->slide = slide;
}

std::size_t InputText::CaretNear(Vector2 screenPoint) const {
    return layout().CaretNear(rectTransform().ScreenToLocal(screenPoint).value_or(Vector2(0)));
}

Rect InputText::caretOnScreen() const {
    const Rect caret = layout().CaretAt(state_->marks.value_or(Marks()).caret);
    const Affine& world = object().toWorld();
    return Rect::Between(world.Point({caret.min, 0}), world.Point({caret.max(), 0}));
}

void InputText::Draw(Batcher& batcher, float opacity) {
    if (!state_->marks) return Text::Draw(batcher, opacity);
    const Marks marks = *state_->marks;
    const Rect span = Rect::Between(layout().CaretAt(marks.begin).min, layout().CaretAt(marks.end).max());
    const bool selects = marks.begin != marks.end && !marks.composing;
    if (selects) DrawBar(batcher, span, selectionColor, opacity);
    if (marks.composing) DrawBar(batcher, {span.min, {span.size.x, kBarWidth}}, color(), opacity);

    Text::Draw(batcher, opacity);

    const bool blinkOn = std::fmod(Clock::unscaledTime() - state_->blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
    if (selects || !blinkOn) return;
    const Rect caret = layout().CaretAt(marks.caret);
    DrawBar(batcher, {caret.min - Vector2(kBarWidth / 2, 0), {kBarWidth, caret.size.y}}, color(), opacity);
}

void InputText::DrawBar(Batcher& batcher, const Rect& bar, Color color, float opacity) {
    state_->bar.Clear();
    state_->bar.AddRect(bar);
    batcher.Add(state_->bar, object().toWorld(), {}, color.WithAlpha(color.a * opacity));
}

}  // namespace engine

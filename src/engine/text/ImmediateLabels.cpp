/*
 * Keeps a pool of labels that outlasts the frame, each marked with the frame in which it was last
 * shown. `Show` takes the first label not yet used in the current frame, or adds one, and `Draw`
 * paints those taken. Calls that come in the same order each frame therefore meet the same labels
 * again, and a mesh is rebuilt only where text or style differs.
 */
#include "engine/text/ImmediateLabels.h"

#include <deque>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/core/Screen.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/Lettering.h"

namespace engine {
namespace {

/// Kept from frame to frame, so that a label that stays the same is not laid out again.
class Label final : public Lettering {
public:
    void Paint(Batcher& batcher) {
        if (std::exchange(stale_, false)) {
            mesh_.Clear();
            painter_.Build(layout(), kWhite, false, mesh_);
        }
        painter_.Draw(batcher, mesh_, {.origin = {corner, 0}}, decoration(), color);
    }

    /// The upper left one, on the screen.
    Vector2 corner;
    Color color;
    std::int64_t frame = -1;

private:
    // With wrapping off, a box without width breaks no line.
    Rect TextBox() const override { return {}; }
    void OnLetteringChanged() override { stale_ = true; }

    GlyphPainter painter_;
    Mesh mesh_;
    bool stale_ = true;
};

}  // namespace

void ImmediateLabels::Show(Vector2 corner, std::string_view text, int fontSize, Color color) {
    auto& labels = Lasting<std::deque<Label>>();
    const auto unused = std::ranges::find_if(labels, [](const Label& each) { return each.frame != Clock::frame(); });
    Label& label = unused == labels.end() ? labels.emplace_back() : *unused;
    label.SetText(text);
    label.SetStyle({.fontSize = fontSize, .alignment = TextAnchor::UpperLeft, .wrap = false});
    // Turns a distance from the top into one from the bottom: on a screen 1080 high, 10 becomes
    // 1070.
    label.corner = {corner.x, Screen::size().y - corner.y};
    label.color = color;
    label.frame = Clock::frame();
}

void ImmediateLabels::Draw(Batcher& batcher) {
    for (Label& label : Lasting<std::deque<Label>>()) {
        if (label.frame == Clock::frame()) label.Paint(batcher);
    }
}

}  // namespace engine

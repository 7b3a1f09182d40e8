#pragma once

#include <cstddef>
#include <optional>

#include "engine/ui/Text.h"

namespace engine {

/// The text of an `InputField`: one line without tags, with a caret and a selection. It is cut to its rectangle, and
/// slides sideways to keep the caret in sight.
class InputText : public Behaviour<InputText, Text> {
public:
    /// Positions count characters.
    struct Marks {
        std::size_t caret = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        /// What lies from `begin` to `end` is not selected, but still being composed by an input method.
        bool composing = false;

        bool operator==(const Marks&) const = default;
    };

    explicit InputText(int fontSize = TextStyle().fontSize, Color color = kBlack);

    Color selectionColor = Color::Rgb(0x5AA9FF, 0.45f);

    /// Nothing while the field has no focus; the text then shows its start.
    void SetMarks(const std::optional<Marks>& marks);
    /// The caret position that is nearest to a pixel of the screen.
    std::size_t CaretNear(Vector2 screenPoint) const;
    Rect caretOnScreen() const;

    void Draw(Batcher& batcher, float opacity) override;

private:
    struct State {
        std::optional<Marks> marks;
        /// How far the text has slid to the left.
        float slide = 0;
        double blinkStart = 0;
        Mesh bar;
    };

    void Wake() override;
    Rect TextBox() const override;

    void SlideToCaret();
    void DrawBar(Batcher& batcher, const Rect& bar, Color color, float opacity);

    Transient<State> state_;
};

}  // namespace engine

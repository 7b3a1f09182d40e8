#pragma once

#include <span>
#include <string>

#include "engine/core/Signal.h"
#include "engine/text/LineEditor.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/controls/InputText.h"

namespace engine {

/// One line that the player edits. A press or Tab gives it the focus; Enter, Escape or a press elsewhere takes it.
class InputField : public Behaviour<InputField, Selectable>, public DragHandler {
public:
    InputField() { pressedScale = 1; }

    Ref<InputText> label;
    /// Optional. It is enabled while the field is empty.
    Ref<Graphic> placeholder;
    /// Optional. It is shown while the field has the focus.
    Ref<Object> focusMark;

    Signal<const std::string&> onValueChanged;
    /// When it loses the focus in any way but by being hidden.
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    /// The content type and the limit hold for the player alone.
    void SetText(std::string_view text);

    ContentType contentType() const { return editor_.contentType; }
    void SetContentType(ContentType type) { editor_.contentType = type; }
    void SetCharacterLimit(std::size_t limit) { editor_.characterLimit = limit; }

    bool focused() const { return focus_->held; }
    /// Takes the focus, if it is usable, and selects all of the text.
    void Focus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void OnSelect(const SelectionEvent& event) override;
    void OnUpdateSelected(const SelectionEvent& event) override;
    void OnDeselect(const SelectionEvent& event) override;

private:
    struct FocusState {
        bool held = false;
        std::string composition;
        /// Quick presses in one place: the second selects a word, the third everything.
        int presses = 0;
        double lastPressTime = 0;
        Vector2 lastPressPosition;
    };

    void Wake() override { Show(); }
    void OnDisable() override;

    void Handle(std::span<const KeyPress> keys);
    Ref<InputField> Neighbour(bool backwards) const;
    void DropFocus();
    /// Brings the label up to date with the editor, and tells of a changed text.
    void Publish();
    void Show();

    LineEditor editor_;
    std::string text_;
    Transient<FocusState> focus_;
};

}  // namespace engine

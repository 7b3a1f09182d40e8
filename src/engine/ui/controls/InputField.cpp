#include "engine/ui/controls/InputField.h"

#include "engine/core/Clock.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Pointer.h"
#include "engine/window/Keyboard.h"

namespace engine {
namespace {

constexpr double kDoublePressSeconds = 0.4;

}  // namespace

void InputField::SetText(std::string_view text) {
    if (text == text_) return;
    editor_.SetText(text);
    Publish();
}

void InputField::Focus() {
    if (!Usable()) return;
    Pointer::Select(object());
    editor_.SelectAll();
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!Usable() || !label) return;
    Pointer::Select(object());
    const bool repeats = Clock::unscaledTime() - focus_->lastPressTime < kDoublePressSeconds &&
                         glm::distance(event.position, focus_->lastPressPosition) < Pointer::kDragThreshold;
    focus_->presses = repeats ? focus_->presses + 1 : 1;
    focus_->lastPressTime = Clock::unscaledTime();
    focus_->lastPressPosition = event.position;

    const std::size_t position = label->CaretNear(event.position);
    if (focus_->presses == 1) {
        editor_.MoveCaret(position, false);
    } else if (focus_->presses == 2) {
        editor_.SelectWordAt(position);
    } else {
        editor_.SelectAll();
    }
    Show();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (!focused() || focus_->presses != 1) return;
    editor_.MoveCaret(label->CaretNear(event.position), true);
    Show();
}

void InputField::OnSelect(const SelectionEvent& /*event*/) {
    focus_->held = Usable();
    Show();
}

void InputField::OnUpdateSelected(const SelectionEvent& /*event*/) {
    if (!focused() || !Usable()) return Pointer::Select(nullptr);
    if (Input::composition() != focus_->composition) {
        focus_->composition = Input::composition();
        Show();
    }
    Handle(Input::keys());
}

void InputField::OnDeselect(const SelectionEvent& /*event*/) {
    if (!focused()) return;
    DropFocus();
    onEndEdit(std::string(text_));
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (!focused()) return;
    DropFocus();
    Pointer::Select(nullptr);
}

void InputField::Handle(std::span<const KeyPress> keys) {
    // A listener may take the focus away between two keys.
    for (; !keys.empty() && focused(); keys = keys.subspan(1)) {
        const KeyPress& press = keys.front();
        if (press.key == Key::Enter || press.key == Key::Escape) return Pointer::Select(nullptr);
        if (press.key == Key::Tab) {
            const Ref<InputField> next = Neighbour(press.shift);
            next->Focus();
            return next->Handle(keys.subspan(1));
        }
        editor_.Press(press);
        Publish();
    }
}

// Only a field that the pointer could reach counts, so that Tab never strays into a window below.
Ref<InputField> InputField::Neighbour(bool backwards) const {
    const Object* root = &object();
    while (root->parent()) root = root->parent().Get();
    std::vector<Ref<InputField>> fields = root->GetAllBelow<InputField>();
    std::erase_if(fields, [this](const Ref<InputField>& field) {
        return field.Get() != this && !(field->Usable() && Pointer::Reaches(field->object()));
    });
    if (backwards) std::ranges::reverse(fields);
    const auto next = std::ranges::find(fields, this, &Ref<InputField>::Get) + 1;
    return next == fields.end() ? fields.front() : *next;
}

void InputField::DropFocus() {
    focus_ = FocusState{};
    Keyboard::StopTextInput();
    Show();
}

void InputField::Publish() {
    const std::string edited = EncodeUtf8(editor_.characters());
    const bool changed = edited != text_;
    text_ = edited;
    Show();
    if (changed) onValueChanged(edited);
}

void InputField::Show() {
    std::u32string shown = editor_.characters();
    InputText::Marks marks{editor_.caret(), editor_.selectionBegin(), editor_.selectionEnd()};
    if (!focus_->composition.empty()) {
        const std::u32string composed = DecodeUtf8(focus_->composition);
        shown.replace(marks.begin, marks.end - marks.begin, composed);
        marks.caret = marks.end = marks.begin + composed.size();
        marks.composing = true;
    }
    if (placeholder) placeholder->SetEnabled(shown.empty());
    if (focusMark) focusMark->SetActive(focused());
    if (!label) return;
    label->SetText(EncodeUtf8(shown));
    label->SetMarks(focused() ? std::optional(marks) : std::nullopt);
    if (focused()) Keyboard::StartTextInput(label->caretOnScreen());
}

}  // namespace engine

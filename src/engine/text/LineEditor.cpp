/*
 * Edits one line of text held as whole code points, so that caret arithmetic never lands inside a
 * character. The selection lies between `caret_` and `anchor_`, in either order, and is empty when
 * they meet. Key presses come in through `Press`, and edits replace or erase the selection and
 * then join both ends again with `MoveCaret`.
 */
#include "engine/text/LineEditor.h"

#include <unicode/uchar.h>

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/window/Keyboard.h"

namespace engine {
namespace {

bool IsInWord(char32_t character) {
    return u_isalnum(static_cast<UChar32>(character));
}

bool Has(std::u32string_view text, char32_t character) {
    return text.find(character) != std::u32string_view::npos;
}

}  // namespace

void LineEditor::SetText(std::string_view text) {
    characters_ = DecodeUtf8(text);
    MoveCaret(characters_.size(), false);
}

void LineEditor::MoveCaret(std::size_t position, bool select) {
    caret_ = std::min(position, characters_.size());
    if (!select) anchor_ = caret_;
}

void LineEditor::SelectAll() {
    anchor_ = 0;
    caret_ = characters_.size();
}

// Starts with both ends at the position and moves them apart while letters or digits follow.
void LineEditor::SelectWordAt(std::size_t position) {
    MoveCaret(position, false);
    while (anchor_ > 0 && IsInWord(characters_[anchor_ - 1])) --anchor_;
    while (caret_ < characters_.size() && IsInWord(characters_[caret_])) ++caret_;
    // With no word on either side, the one character after the position is selected. At the end of
    // the text the clamp leaves nothing selected.
    if (!hasSelection()) MoveCaret(caret_ + 1, true);
}

// `before` and `after` are what will stand on either side of the new character, without the
// selection.
bool LineEditor::Allows(char32_t character, std::u32string_view before, std::u32string_view after) const {
    const auto code = static_cast<UChar32>(character);
    const bool digit = character >= '0' && character <= '9';
    const auto signedNumber = [&](char32_t sign) {
        // Nothing may go in front of a sign: with "-5" and the caret at 0, both a digit and a
        // second minus are refused.
        return !after.starts_with(sign) && (digit || (character == sign && before.empty()));
    };
    switch (contentType) {
        case ContentType::Digits:
            return digit;
        case ContentType::Integer:
            return signedNumber('-');
        case ContentType::PhoneNumber:
            return signedNumber('+');
        case ContentType::Email:
            if (u_isUWhiteSpace(code) || (character == '@' && (Has(before, '@') || Has(after, '@')))) return false;
            break;
        case ContentType::Any:
            break;
    }
    // Drops the line feeds and tabs of a pasted text, which keeps this a single line.
    return !u_iscntrl(code);
}

void LineEditor::Insert(std::string_view text) {
    std::u32string before = characters_.substr(0, selectionBegin());
    const std::u32string after = characters_.substr(selectionEnd());
    // The selection no longer counts towards the limit. With a limit of 5 and "ell" selected in
    // "hello", three characters fit.
    for (std::size_t offset = 0; offset < text.size() && before.size() + after.size() < characterLimit;) {
        const char32_t character = NextCharacter(text, offset);
        // Each character is judged with those already taken, so "1-2" pasted into an empty integer
        // gives "12".
        if (Allows(character, before, after)) before += character;
    }
    if (before.size() == selectionBegin()) return;
    characters_ = before + after;
    MoveCaret(before.size(), false);
}

void LineEditor::Press(const KeyPress& press) {
    switch (press.key) {
        case Key::Text:
            return Insert(press.text);
        case Key::Left:
        case Key::Right:
            return Step(press.key == Key::Right, press);
        case Key::Home:
            return MoveCaret(0, press.shift);
        case Key::End:
            return MoveCaret(characters_.size(), press.shift);
        case Key::Backspace:
        case Key::Delete:
            return Erase(press.key == Key::Delete, press.control);
        case Key::SelectAll:
            return SelectAll();
        case Key::Copy:
            return CopySelection();
        case Key::Cut:
            CopySelection();
            return EraseSelection();
        case Key::Paste:
            return Insert(Keyboard::clipboard());
        default:
            return;
    }
}

// By word, it passes whatever lies before the next word and then the word itself. In "ab cd",
// going back from 5 gives 3, and from there 0.
std::size_t LineEditor::StepFromCaret(bool forwards, bool byWord) const {
    const std::size_t end = forwards ? characters_.size() : 0;
    std::size_t position = caret_;
    bool metWord = false;
    while (position != end) {
        const bool inWord = IsInWord(characters_[forwards ? position : position - 1]);
        if (metWord && !inWord) break;
        metWord = inWord;
        position = forwards ? position + 1 : position - 1;
        if (!byWord) break;
    }
    return position;
}

void LineEditor::Step(bool forwards, const KeyPress& press) {
    // A plain arrow key only collapses the selection to the side it points to.
    if (hasSelection() && !press.shift && !press.control) {
        MoveCaret(forwards ? selectionEnd() : selectionBegin(), false);
    } else {
        MoveCaret(StepFromCaret(forwards, press.control), press.shift);
    }
}

void LineEditor::Erase(bool forwards, bool byWord) {
    // Selects what the key would remove. At the end of the text in that direction nothing gets
    // selected, and so nothing is erased.
    if (!hasSelection()) MoveCaret(StepFromCaret(forwards, byWord), true);
    EraseSelection();
}

void LineEditor::EraseSelection() {
    characters_.erase(selectionBegin(), selectionEnd() - selectionBegin());
    // Erasing leaves the beginning valid but may leave the other end beyond the text, so both are
    // set anew.
    MoveCaret(selectionBegin(), false);
}

void LineEditor::CopySelection() const {
    // An empty selection must not wipe the clipboard.
    if (!hasSelection()) return;
    Keyboard::SetClipboard(EncodeUtf8(characters_.substr(selectionBegin(), selectionEnd() - selectionBegin())));
}

}  // namespace engine

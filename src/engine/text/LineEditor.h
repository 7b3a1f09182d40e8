#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct KeyPress;

/// Which characters can be typed or pasted. The others are dropped without a word.
enum class ContentType {
    Any,
    Digits,
    /// Digits, with a minus sign in front.
    Integer,
    /// Digits, with a plus sign in front.
    PhoneNumber,
    /// No spaces, and one "@".
    Email,
};

/// One line of text with a caret and a selection. Positions count characters.
class LineEditor {
public:
    ContentType contentType = ContentType::Any;
    /// The most characters that the player can enter. There is always a limit, so that no paste can stall a frame.
    std::size_t characterLimit = 256;

    const std::u32string& characters() const { return characters_; }
    /// Takes the text as it is, whatever the content type and the limit, and puts the caret at its end.
    void SetText(std::string_view text);

    std::size_t caret() const { return caret_; }
    /// The two are equal when nothing is selected.
    std::size_t selectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
    bool hasSelection() const { return caret_ != anchor_; }

    /// With `select`, the selection's other end stays where it is.
    void MoveCaret(std::size_t position, bool select);
    void SelectAll();
    void SelectWordAt(std::size_t position);

    /// Puts what is allowed of `text` in place of the selection. If none of it is, the selection stays.
    void Insert(std::string_view text);
    /// Does what an editing key means. Tab, Enter and Escape mean nothing here.
    void Press(const KeyPress& press);

private:
    bool Allows(char32_t character, std::u32string_view before, std::u32string_view after) const;
    std::size_t StepFromCaret(bool forwards, bool byWord) const;
    void Step(bool forwards, const KeyPress& press);
    void Erase(bool forwards, bool byWord);
    void EraseSelection();
    void CopySelection() const;

    std::u32string characters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace engine

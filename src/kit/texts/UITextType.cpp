#include "kit/texts/UITextType.h"

#include <array>

#include <fmt/core.h>

#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"

namespace kit {
namespace {

/// The names of the opening tags that take no value, and of all closing tags.
constexpr std::array<std::string_view, 2> _uguiSymbols{"b", "i"};
constexpr std::array<std::string_view, 4> _uguiCloseSymbols{"b", "i", "size", "color"};

constexpr std::string_view kSpeedTag = "[speed=";
constexpr std::string_view kSizeTag = "<size=";
constexpr std::string_view kColorTag = "<color=#";
// In characters, brackets included.
constexpr std::size_t kColorTagLength = 17;
constexpr std::size_t kBracketGroupLength = 8;

/// What is typed in one go.
struct Piece {
    enum class Kind { Speed, BracketGroup, Tag, Character };

    Kind kind;
    std::string_view text;
    /// The name of the tag that is open after a `Tag`; empty for none.
    std::string_view opens;
};

std::string ClosingTag(std::string_view name) {
    return name.empty() ? "" : fmt::format("</{}>", name);
}

/// Up to and including the first `last`; all of it if there is none.
std::string_view Through(std::string_view text, char last) {
    const std::size_t end = text.find(last);
    return end == text.npos ? text : text.substr(0, end + 1);
}

/// The number in a tag that begins with `head` and ends at `last`.
std::optional<float> NumberIn(std::string_view text, std::string_view head, char last) {
    return Culture::Current().ParseFloat(text.substr(head.size(), text.find(last) - head.size()));
}

/// The first `length` characters, if they begin with `head` and end in `last`.
std::optional<std::string_view> Enclosed(std::string_view text, std::string_view head, std::size_t length, char last) {
    const std::string_view group = FirstCharacters(text, length);
    if (!group.starts_with(head) || !group.ends_with(last) || CharacterCount(group) != length) return std::nullopt;
    return group;
}

std::optional<Piece> TagAt(std::string_view rest) {
    const std::string_view tag = Through(rest, '>');
    for (const std::string_view name : _uguiSymbols) {
        if (tag == fmt::format("<{}>", name)) return Piece{Piece::Kind::Tag, tag, name};
    }
    if (const auto color = Enclosed(rest, kColorTag, kColorTagLength, '>')) {
        return Piece{Piece::Kind::Tag, *color, "color"};
    }
    if (tag.starts_with(kSizeTag) && tag.ends_with('>') && NumberIn(tag, kSizeTag, '>')) {
        return Piece{Piece::Kind::Tag, tag, "size"};
    }
    for (const std::string_view name : _uguiCloseSymbols) {
        if (tag == ClosingTag(name)) return Piece{Piece::Kind::Tag, tag};
    }
    return std::nullopt;
}

Piece FirstPiece(std::string_view rest) {
    if (rest.starts_with(kSpeedTag)) return {Piece::Kind::Speed, Through(rest, ']')};
    if (const auto group = Enclosed(rest, "[", kBracketGroupLength, ']')) return {Piece::Kind::BracketGroup, *group};
    if (const auto tag = rest.starts_with('<') ? TagAt(rest) : std::nullopt) return *tag;
    return {Piece::Kind::Character, FirstCharacters(rest, 1)};
}

}  // namespace

void UITextType::Wake() {
    Init();
    if (activeAtStart && label) StartRoutine(TypeAfterDelay(label->text()));
}

void UITextType::Init() {
    if (!label) label = object().Get<Text>();
}

Task<> UITextType::TypeAfterDelay(std::string text) {
    Show("");
    co_await Seconds(delay);
    SetText(text);
}

void UITextType::SetText(std::string_view text, float speed) {
    // It may be the label's own text, which is about to be emptied.
    std::string whole(text);
    Init();
    if (speed > 0) _defaultSpeed = speed;
    _finalText = ReplaceSpeed(whole);
    Show("");
    StopTyping();
    const int endedBefore = ended_;
    Task<> routine = StartRoutine(Type(std::move(whole)));
    if (ended_ == endedBefore) _typeTextRoutine = std::move(routine);
}

Task<> UITextType::Type(std::string text) {
    const int endedBefore = ended_;
    float speed = _defaultSpeed;
    std::string_view openTag;
    _currentText.clear();

    for (std::string_view rest = text; !rest.empty();) {
        const Piece piece = FirstPiece(rest);
        rest.remove_prefix(piece.text.size());
        if (piece.kind == Piece::Kind::Speed) {
            speed = NumberIn(piece.text, kSpeedTag, ']').value_or(kUsualSpeed);
            continue;
        }
        _currentText += piece.text;
        if (piece.kind == Piece::Kind::Tag) openTag = piece.opens;
        if (piece.kind != Piece::Kind::Character) continue;

        Show(_currentText + ClosingTag(openTag));
        OnTyping();
        if (ended_ != endedBefore) co_return;
        co_await Seconds(speed);
    }
    ForgetTyping();
    OnTypeComplete();
    CallBack();
}

void UITextType::SkipTypeText() {
    StopTyping();
    Show(_finalText);
    CallBack();
}

void UITextType::StopTyping() {
    if (IsSkipable()) _typeTextRoutine->value().Stop();
    ForgetTyping();
}

void UITextType::ForgetTyping() {
    _typeTextRoutine->reset();
    ++ended_;
}

void UITextType::Show(std::string_view text) const {
    if (label) label->SetText(text);
}

void UITextType::CallBack() const {
    // A copy, for the callback may type the next text and so replace itself.
    if (const OnComplete callback = *_onCompleteCallback) callback();
}

std::string UITextType::ReplaceSpeed(std::string_view text) {
    std::string plain;
    for (std::size_t tag = text.find(kSpeedTag); tag != text.npos; tag = text.find(kSpeedTag)) {
        plain += text.substr(0, tag);
        text.remove_prefix(tag + Through(text.substr(tag), ']').size());
    }
    return plain.append(text);
}

void UITextTypeUtility::TypeText(Text& label, std::string_view text, float speed, UITextType::OnComplete onComplete) {
    UITextType& typewriter = TypewriterOf(label);
    // The callback goes first, since a text with nothing to type ends within `SetText`.
    typewriter.SetOnComplete(std::move(onComplete));
    typewriter.SetText(text, speed);
}

UITextType& UITextTypeUtility::TypewriterOf(Text& label) {
    const auto found = label.object().Get<UITextType>();
    return found ? *found : label.object().Add<UITextType>(false);
}

}  // namespace kit

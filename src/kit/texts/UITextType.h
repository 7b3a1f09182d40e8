#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "kit/Floor.h"

namespace kit {

/// Reveals its object's text character by character. "[speed=0.2]" sets the seconds for each from there on. Rich-text
/// tags take no time, and the one opened last is closed in what is shown.
class UITextType : public Behaviour<UITextType> {
public:
    using OnComplete = std::function<void()>;
    static constexpr float kUsualSpeed = 0.05f;

    explicit UITextType(bool activeAtStart = true) : activeAtStart(activeAtStart) {}

    /// Types what the label holds, `delay` seconds after it wakes.
    bool activeAtStart;
    float delay = 0.1f;
    /// Seconds for each character, when no speed is given.
    float _defaultSpeed = kUsualSpeed;
    /// After each character.
    Signal<> OnTyping;
    /// Not when the typing is skipped or replaced.
    Signal<> OnTypeComplete;

    void Init();
    /// Starts anew, and shows the first character at once. A `speed` above 0 becomes the default.
    void SetText(std::string_view text, float speed = 0);
    /// Shows the whole text.
    void SkipTypeText();
    /// Also for a typing that was cut off by hiding the object.
    bool IsSkipable() const { return _typeTextRoutine->has_value(); }
    /// For the end of a typing, and for a skip.
    void SetOnComplete(OnComplete onComplete) { _onCompleteCallback = std::move(onComplete); }

    /// `text` without its speed tags.
    static std::string ReplaceSpeed(std::string_view text);

private:
    void Wake() override;

    Task<> TypeAfterDelay(std::string text);
    Task<> Type(std::string text);
    void ForgetTyping();
    void StopTyping();
    void Show(std::string_view text) const;
    void CallBack() const;

    Ref<Text> label;
    /// What has been typed, tags included.
    std::string _currentText;
    std::string _finalText;
    Transient<std::optional<Task<>>> _typeTextRoutine;
    Transient<OnComplete> _onCompleteCallback;
    /// Counts the typings that have ended. A routine's first step runs before there is a handle to stop it by, so it
    /// sees here whether a listener has skipped or replaced it.
    int ended_ = 0;
};

/// The typewriter for any text. Each call gives the text's object one if it has none; that types only when told to.
class UITextTypeUtility {
public:
    static void TypeText(Text& label, std::string_view text, float speed = 0, UITextType::OnComplete onComplete = {});
    static bool IsSkipable(Text& label) { return TypewriterOf(label).IsSkipable(); }
    static void SkipTypeText(Text& label) { TypewriterOf(label).SkipTypeText(); }

private:
    static UITextType& TypewriterOf(Text& label);
};

}  // namespace kit

/*
 * Formats the rolling value, fits it into the template, adds the sign and hands the text to the
 * label.
 */
#include "kit/numbers/UIRollNumber.h"

#include "engine/culture/Strings.h"
#include "engine/ui/Text.h"

namespace kit {

void UIRollNumber::Wake() {
    // Found before the base wakes, because that may show the value at once.
    if (!textLabel) textLabel = object().Get<Text>();
    RollingValue::Wake();
}

void UIRollNumber::ForceSetValue(float newValue) {
    _targetValue = newValue;
    // Stop jumps to the target and shows it. The roll that Scroll then starts has no distance
    // left, but still ends in the event.
    Stop();
    Scroll();
}

void UIRollNumber::UpdateText() {
    if (!textLabel || valueType == VALUE_TYPE::CUSTOMER) return;
    std::string text = Format(value, valueType);
    // A template without the placeholder is ignored, and the bare number is shown.
    if (formatTemplate.find(REPLACE_STRING) != std::string::npos) text = Replace(formatTemplate, REPLACE_STRING, text);
    textLabel->SetText(showPlusSymbol && value >= 0 ? "+" + text : text);
}

std::string UIRollNumber::Format(float number, VALUE_TYPE type) {
    return type == VALUE_TYPE::KMBT_FIXED2 ? StringTool::FormatShort(number, "F1") : StringTool::Format(number, type);
}

}  // namespace kit

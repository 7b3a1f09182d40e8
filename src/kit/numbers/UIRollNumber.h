#pragma once

#include "foundation/tools/StringTool.h"
#include "kit/numbers/RollingValue.h"

namespace engine {
class Text;
}

namespace kit {

/// A number text that rolls to its target, as a counter of coins does.
class UIRollNumber : public Behaviour<UIRollNumber, RollingValue> {
public:
    using Behaviour::Behaviour;
    using VALUE_TYPE = StringTool::VALUE_TYPE;

    /// The object's own text when unset.
    Ref<Text> textLabel;
    /// With `CUSTOMER` the label is left to other code.
    VALUE_TYPE valueType = VALUE_TYPE::INTEGER;
    /// The number takes the place of each "{{0}}".
    std::string formatTemplate = REPLACE_STRING;
    /// "+" goes before the whole template, for 0 and above.
    bool showPlusSymbol = false;

    /// Shows the value at once; `scrollEndEvent` still follows.
    void ForceSetValue(float newValue);
    void UpdateText();

    /// As `StringTool::Format`, but the short form has one decimal.
    static std::string Format(float number, VALUE_TYPE type);
    static std::string ParseTimer(float timer, bool isFullTimer) { return StringTool::ParseTimer(timer, isFullTimer); }

private:
    static constexpr const char* REPLACE_STRING = "{{0}}";

    void Wake() override;
    void Show() override { UpdateText(); }
    bool sharesPendingStart() const override { return true; }
};

}  // namespace kit

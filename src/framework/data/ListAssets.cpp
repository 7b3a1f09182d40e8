#include "framework/data/ListAssets.h"

#include "engine/core/Log.h"
#include "engine/window/Keyboard.h"

namespace framework {

void ColorArray::GenerateColorCode() const {
    std::string code = " public static Color[] TeamColors = new Color[]{\n";
    // Never in the device's culture: a decimal comma would split an argument in two.
    for (const Color& c : colors) code += fmt::format("new Color({},{},{},{}),\n", c.r, c.g, c.b, c.a);
    Keyboard::SetClipboard(code + "\n};");
    Log::Info("复制代码成功");
}

Ref<Object> AssetObjectList::GetByName(std::string_view name) const {
    const auto found =
        std::ranges::find_if(objectList, [name](const Ref<Object>& each) { return each && each->name == name; });
    return found == objectList.end() ? nullptr : *found;
}

}  // namespace framework

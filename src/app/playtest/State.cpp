#include "app/playtest/State.h"

#include "app/playtest/BoardPlayer.h"
#include "app/playtest/ObjectPath.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/json/Json.h"
#include "engine/store/Preferences.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/controls/InputField.h"
#include "framework/windows/UIManager.h"
#include "standins/device/ProcessRestarter.h"

namespace app {
namespace {

JsonValue StoredPreferences() {
    JsonValue::Members stored;
    for (const auto& [key, value] : Preferences::all()) {
        stored.emplace_back(key, std::visit([](const auto& held) { return JsonValue(held); }, value));
    }
    return stored;
}

}  // namespace

JsonValue::Members DescribeState(const Driver& driver) {
    return {{"time", std::round(driver.time() * 1e6) / 1e6},
            {"scene", Scenes::activeName()},
            {"windows", ToJsonValue(OpenWindows())},
            {"texts", ToJsonValue(VisibleTexts())},
            {"score", BoardPlayer::score()},
            {"held", ToJsonValue(BoardPlayer::heldLevel())},
            {"balls", ToJsonValue(BoardPlayer::balls())},
            {"prefs", StoredPreferences()},
            {"sounds", ToJsonValue(driver.sounds())},
            {"opened", ToJsonValue(driver.opened())},
            {"errors", ToJsonValue(Errors::caught())},
            {"objects", Object::count()},
            {"tweens", Tweens::count()},
            {"tasks", Tasks::count()},
            {"drawCalls", driver.drawCalls()},
            {"quit", driver.hasQuit()},
            {"restart", standins::ProcessRestarter::requested()}};
}

std::vector<std::string> OpenWindows() {
    if (!UIManager::Instance) return {};
    std::vector<Object*> windows;
    std::ranges::copy_if(UIManager::Instance->object().children(), std::back_inserter(windows), &Object::activeInTree);
    SortBackToFront(windows);
    std::vector<std::string> names;
    std::ranges::transform(windows, std::back_inserter(names), &Object::name);
    return names;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Object* root : Object::roots()) {
        root->ForEachBelow<TextMesh>(Among::Active, [&](const TextMesh& text) {
            if (text.live()) texts.push_back(text.ShownText());
        });
    }
    for (const PlacedGraphic& placed : Overlay::graphics()) {
        const auto* text = dynamic_cast<const Lettering*>(placed.graphic);
        if (text && placed.visible()) texts.push_back(text->ShownText());
    }
    std::erase(texts, "");
    return texts;
}

std::string TextOf(const Object& object) {
    if (const auto input = object.Get<InputField>()) return input->text();
    std::string texts;
    object.ForEachBelow<Lettering>(
        Among::Active, [&](const Lettering& text) { texts += (texts.empty() ? "" : "\n") + text.ShownText(); });
    return texts;
}

}  // namespace app

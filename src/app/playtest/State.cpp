/*
 * Gathers what the game shows and holds at this moment into the fields of one JSON answer, and
 * offers some of those readings on their own. ForEachShownText is the common walk over the visible
 * texts: VisibleTexts takes their words from it and TextSizes their sizes, which it converts to
 * pixels of the window. World texts are measured through the main camera, interface texts through
 * their own transform and zoom. Everything is read afresh on each call, with nothing cached in
 * between.
 */
#include "app/playtest/State.h"

#include "app/playtest/BoardPlayer.h"
#include "app/playtest/ObjectPath.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/store/Preferences.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/window/Letterbox.h"
#include "framework/windows/UIManager.h"
#include "standins/device/ProcessRestarter.h"

namespace app {
namespace {

JsonValue StoredPreferences() {
    JsonValue::Members stored;
    for (const auto& [key, value] : Preferences::all()) {
        // The preference is a variant, so visit makes a JSON value of whichever type it holds.
        stored.emplace_back(key, std::visit([](const auto& held) { return JsonValue(held); }, value));
    }
    return stored;
}

/// Of the characters placed, in the text's own space: the size of the smallest, and nothing if none is.
std::optional<float> LeastPlacedSize(const Lettering& text) {
    std::optional<float> least;
    for (const PlacedCharacter& character : text.layout().characters()) {
        // The first placed character stands in for the missing minimum. Sizes 0, 12 and 9 give 9,
        // and sizes of zero alone give nothing.
        if (character.size > 0) least = std::min(least.value_or(character.size), character.size);
    }
    return least;
}

/// How long a length along the object's own y axis is, where the main camera shows it.
float SeenLength(const Object& object, float length) {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return 0;
    const Affine& world = object.toWorld();
    const Vector3 foot = camera->WorldToScreenPoint(world.origin);
    // Both ends are projected and measured on the screen, so the object's scale and turn and the
    // camera's view all count. The depth is dropped by the conversion to Vector2.
    const Vector3 head = camera->WorldToScreenPoint(world.Point({0, length, 0}));
    return glm::length(Vector2(head) - Vector2(foot));
}

/// Calls `visit` with each visible text that shows something and the size of its smallest letters, in the virtual
/// screen's pixels: the world's first, then the interface's from back to front.
void ForEachShownText(const std::function<void(const Lettering&, float size)>& visit) {
    for (const Object* root : Object::roots()) {
        root->ForEachBelow<TextMesh>(Among::Active, [&](const TextMesh& text) {
            const std::optional<float> least = LeastPlacedSize(text);
            // Character sizes are in pixels of the text's own space, so they are divided into
            // units before the transform and the camera are applied.
            if (text.live() && least) visit(text, SeenLength(text.object(), *least / kPixelsPerUnit));
        });
    }
    for (const PlacedGraphic& placed : Overlay::graphics()) {
        const auto* text = dynamic_cast<const Text*>(placed.graphic);
        // LaidOutSize falls back to the font size when no character is placed, so a text that
        // shows nothing has to be ruled out here first.
        if (text && placed.visible() && LeastPlacedSize(*text))
            visit(*text, LaidOutSize(*text) * placed.surroundings->zoom);
    }
}

/// Pixels of the window for one of the virtual screen's. Without a window, a shot is as large as the virtual screen.
float WindowScale(const Driver& driver) {
    const Vector2 window = driver.windowSize() ? Vector2(*driver.windowSize()) : Screen::size();
    // If the picture fitted into the window is 1080 wide and the virtual screen 540, one virtual
    // pixel covers 2 of the window's.
    return Letterbox(window).size.x / Screen::size().x;
}

JsonValue TextSizes(const Driver& driver) {
    const float scale = WindowScale(driver);
    JsonValue::Items sizes;
    ForEachShownText([&](const Lettering& text, float size) {
        // Rounded to hundredths, in double so that the result prints briefly: 10.126 becomes
        // 10.13.
        const double pixels = std::round(static_cast<double>(size) * scale * 100) / 100;
        // Each size carries its text because this list and that of VisibleTexts can differ in
        // length: only the latter drops empty strings.
        sizes.emplace_back(JsonValue::Members{{"text", text.ShownText()}, {"px", pixels}});
    });
    return sizes;
}

}  // namespace

JsonValue::Members DescribeState(const Driver& driver) {
    // Rounding to a millionth hides the residue of adding up frame times: 0.30000000000000004 is
    // given as 0.3.
    return {{"time", std::round(driver.time() * 1e6) / 1e6},
            {"scene", Scenes::activeName()},
            {"windows", ToJsonValue(OpenWindows())},
            {"texts", ToJsonValue(VisibleTexts())},
            {"textSizes", TextSizes(driver)},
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
    // Copying keeps the children in tree order, which SortBackToFront needs to rank windows that
    // share a sorting order.
    std::ranges::copy_if(UIManager::Instance->object().children(), std::back_inserter(windows), &Object::activeInTree);
    SortBackToFront(windows);
    std::vector<std::string> names;
    std::ranges::transform(windows, std::back_inserter(names), &Object::name);
    return names;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    ForEachShownText([&](const Lettering& text, float) { texts.push_back(text.ShownText()); });
    std::erase(texts, "");
    return texts;
}

float LaidOutSize(const Text& text) {
    // The length of the world transform's y axis is the scale that the object and all its parents
    // give to heights: a smallest letter of 20 under an axis of length 0.5 gives 10.
    const float height = glm::length(Vector2(text.object().toWorld().y));
    return LeastPlacedSize(text).value_or(text.layout().fontSize()) * height;
}

std::string TextOf(const Object& object) {
    // An input answers with its own text alone, so the texts below it are not mixed in.
    if (const auto input = object.Get<InputField>()) return input->text();
    std::string texts;
    // The line break goes in front of a text only once something has been gathered, so the result
    // does not begin with an empty line.
    object.ForEachBelow<Lettering>(
        Among::Active, [&](const Lettering& text) { texts += (texts.empty() ? "" : "\n") + text.ShownText(); });
    return texts;
}

}  // namespace app

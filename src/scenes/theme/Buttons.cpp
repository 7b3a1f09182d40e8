#include "scenes/theme/Buttons.h"

#include "engine/ui/ShineEffect.h"
#include "engine/ui/layout/LayoutElement.h"

namespace scenes::theme {
namespace {

struct HueLook {
    const char* name;
    /// Around the letters.
    Color outline;
};

/// In the order of `Hue`.
constexpr std::array kHues{
    HueLook{"green", Color::Rgb(0x17661A)}, HueLook{"gold", Color::Rgb(0x9C4700)},
    HueLook{"blue", Color::Rgb(0x11449E)},  HueLook{"violet", Color::Rgb(0x43168F)},
    HueLook{"pink", Color::Rgb(0x920F45)},  HueLook{"grey", Color::Rgb(0x5D5072)},
};

const HueLook& LookOf(Hue hue) {
    return kHues.at(static_cast<std::size_t>(hue));
}

}  // namespace

Button& TextButton(Node parent, std::string name, const Words& words, const ButtonLook& look) {
    const float scale = look.size.y / kLargeButton.y;
    // The lip below the face is not part of what the words are centred on.
    const Insets padding{34 * scale, 20 * scale, 34 * scale, 2 * scale};
    Object& object = Size(Row(parent, std::move(name), {.gap = 16 * scale, .padding = padding}), look.size);
    object.Get<LayoutElement>()->SetWidth({.least = look.size.x / 2, .preferred = look.size.x, .flexible = 0});
    Frame(object, std::string("buttons/") + LookOf(look.hue).name, scale);

    if (!look.icon.empty()) Picture(object, "icon", look.icon, 88 * scale);
    // Small buttons keep a larger share of the type size, to stay legible.
    const float typeSize = kTypeButton * std::pow(scale, 0.75f);
    Label(object, "label", words, {.size = typeSize, .color = kLight, .outline = LookOf(look.hue).outline});
    return AsButton(object);
}

Button& PrimaryButton(Node parent, std::string name, const Words& words, Vector2 size) {
    return TextButton(parent, std::move(name), words, {Hue::Green, size});
}

Button& SecondaryButton(Node parent, std::string name, const Words& words, Vector2 size) {
    return TextButton(parent, std::move(name), words, {Hue::Violet, size});
}

Button& AdButton(Node parent, std::string name, const Words& words, Vector2 size) {
    Button& button = TextButton(parent, std::move(name), words, {Hue::Gold, size, "balls/ad-badge"});
    auto& shine = button.object().Add<ShineEffect>();
    shine.band.brightness = 0.55f;
    shine.playOnEnable = true;
    shine.loop = true;
    return button;
}

Button& IconButton(Node parent, std::string name, std::string_view glyph, Hue hue, float size) {
    Button& button = PictureButton(parent, std::move(name), std::string("buttons/round-") + LookOf(hue).name, size);
    PinCenter(Tint(Icon(button, "icon", glyph, size * 0.56f), kLight), anchor::kCenter, {0, size * 0.04f});
    return button;
}

Button& PictureButton(Node parent, std::string name, std::string_view path, float width) {
    return AsButton(Picture(parent, std::move(name), path, width));
}

Button& LinkButton(Node parent, std::string name, const Words& words) {
    const Color ink = Backing::IsLightAt(parent) ? kInkLink : kLightSoft;
    Object& link = Snug(Row(parent, std::move(name), {.padding = Insets::All(16)}));
    Text& label = Label(link, "label", words, {.size = 34, .color = ink});
    Image& underline = Tint(Stretch(Divider(label)), ink.WithAlpha(0.6f));
    underline.rectTransform().SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);
    underline.rectTransform().SetSizeDelta({0, 3});
    return AsButton(link);
}

Object& Touchable(Node thing) {
    if (!thing->Get<Graphic>()) thing->Add<Image>(kClear);
    thing->Get<Graphic>()->raycastTarget = true;
    return *thing;
}

Button& AsButton(Node thing) {
    return Touchable(thing).Add<Button>();
}

Text& LabelOf(Node thing) {
    return *thing->FindChild("label")->Get<Text>();
}

}  // namespace scenes::theme

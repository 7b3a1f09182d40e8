/*
 * Creates the texts of the interface in a few fixed styles, and keeps groups of labels at one
 * common type size. `Label` is the base of headings, captions, titles and big numbers: one height,
 * shrinking to fit. `Paragraph` instead keeps its type size and may grow in height. Colours not
 * given come from the nearest `Backing`, read once when the text is built. `EvenType` works
 * afterwards, frame by frame, on labels handed to it by `ShowAlike`.
 */
#include "scenes/theme/Texts.h"

#include <limits>

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "foundation/i18n/I18NText.h"

namespace scenes::theme {
namespace {

// Shares of the type size.
constexpr float kLineHeight = 1.3f;
/// How far a line shrinks, unless that is below `kTypeLeast`.
constexpr float kLeastSize = 0.55f;
constexpr float kOutlineWidth = 0.11f;
const Vector2 kShadowOffset{0, -0.07f};

/// What a paragraph asks for where nothing gives it a width.
constexpr float kParagraphWidth = 720;

Color InkAt(Node place) {
    return Backing::IsLightAt(place) ? kInk : kLight;
}

Text& AddText(Node parent, std::string name, const Words& words, float size, Color color) {
    Object& object = parent->AddChild(std::move(name));
    const TextStyle style{.fontSize = static_cast<int>(size), .fontStyle = FontStyle::Bold};
    auto& text = object.Add<Text>(words.text, style, color);
    // A key gets a component for its translation; plain words stay as they are given.
    if (words.isKey) object.Add<I18NText>();
    return text;
}

Text& Aligned(Text& text, TextAlignment column) {
    // `InColumn` changes the horizontal side and keeps the vertical one. The text is then widened,
    // since in a box as narrow as its words the side would not show.
    text.SetAlignment(InColumn(text.alignment(), column));
    return Wide(text);
}

}  // namespace

bool Backing::IsLightAt(Node place) {
    const Ref<Backing> backing = place->GetAbove<Backing>();
    // Without any `Backing` the place counts as dark, as on the open sky, and gets light letters.
    return backing && backing->light;
}

Text& Label(Node parent, std::string name, const Words& words, const TextLook& look) {
    Text& text = AddText(parent, std::move(name), words, look.size, look.color.value_or(InkAt(parent)));
    text.SetWrap(look.lines > 1);
    text.SetEllipsis(true);
    // Type of 132 may shrink to 72, since 72.6 is cut to a whole number, unless `kTypeLeast` is
    // higher.
    text.ShrinkToFit(static_cast<int>(std::max(look.size * kLeastSize, kTypeLeast)));
    if (look.outline) {
        text.SetOutline(*look.outline, kOutlineWidth);
        text.SetShadow(*look.outline, kShadowOffset, 0);
    }
    // The height follows from the nominal size, not the shrunken one, so a label that shrinks does
    // not move its neighbours. Two lines of 40 take 104.
    return Height(text, look.size * kLineHeight * static_cast<float>(look.lines));
}

Text& Heading(Node parent, std::string name, const Words& words) {
    return Label(parent, std::move(name), words, {.size = kTypeHeading});
}

Text& Caption(Node parent, std::string name, const Words& words) {
    const Color color = Backing::IsLightAt(parent) ? kInkSoft : kLightSoft;
    return Label(parent, std::move(name), words, {.size = kTypeCaption, .color = color});
}

Text& Paragraph(Node parent, std::string name, const Words& words, float size) {
    Text& text = AddText(parent, std::move(name), words, size, InkAt(parent));
    text.SetLineSpacing(1.12f);
    text.object().Add<LayoutElement>(LayoutWish{.preferred = kParagraphWidth, .flexible = 1});
    return text;
}

Text& Title(Node parent, std::string name, const Words& words, float size) {
    return Label(parent, std::move(name), words, {.size = size, .color = kLight, .outline = kOutline});
}

Text& BigNumber(Node parent, std::string name, float size) {
    // `Tint` replaces only the white of the letters; the outline from `Title` stays. `Plain` keeps
    // the zero from being taken for a key.
    return Tint(Title(parent, std::move(name), Plain("0"), size), kGold);
}

Text& Left(Text& text) {
    return Aligned(text, TextAlignment::Left);
}

Text& Right(Text& text) {
    return Aligned(text, TextAlignment::Right);
}

Text& Verbatim(Text& text) {
    // Markup in the words is then shown as typed instead of being applied.
    text.SetRichText(false);
    return text;
}

EvenType& EvenType::Add(Text& label) {
    const TextStyle& style = label.style();
    // The largest size is noted now, because `OnLateFrame` keeps lowering the label's maximum. A
    // size the label is given later is not picked up.
    members_.push_back({.text = label, .largest = style.maxFontSize > 0 ? style.maxFontSize : style.fontSize});
    return *this;
}

// Compares each label with what was noted after the last run and does the costly layout only if a
// label's visibility, words or box differ.
void EvenType::OnLateFrame() {
    bool changed = false;
    bool anyShown = false;
    for (const Member& member : members_) {
        const bool shown = member.text->object().activeInTree();
        anyShown = anyShown || shown;
        changed = changed || member.shown != shown || member.words != member.text->text() ||
                  member.box != member.text->rectTransform().size();
    }
    // While all are hidden, as when their window is closed, they keep their size for the next showing.
    if (!changed || !anyShown) return;

    // A label's room may follow its words, so each is laid out at its own largest size to see where it fits.
    for (const Member& member : members_) member.text->SetMaxFontSize(member.largest);
    // The fitted sizes read below are valid only after this pass with the raised maximums.
    Layout::Step();
    int size = std::numeric_limits<int>::max();
    for (const Member& member : members_) {
        if (member.text->object().activeInTree())
            size = std::min(size, static_cast<int>(member.text->layout().fontSize()));
    }
    // If the shown labels fit at 50, 42 and 50, all get 42. No label goes above its own largest,
    // and hidden ones are set too, ready for when they appear.
    for (const Member& member : members_) member.text->SetMaxFontSize(std::min(size, member.largest));
    // Settles the boxes before they are noted. Boxes from the pass before would differ in the next
    // frame and start the work over.
    Layout::Step();
    for (Member& member : members_) {
        member.shown = member.text->object().activeInTree();
        member.words = member.text->text();
        member.box = member.text->rectTransform().size();
    }
}

void ShowAlike(std::initializer_list<std::reference_wrapper<Text>> labels) {
    // The list must not be empty, as its first label's object carries the `EvenType` for the whole
    // group.
    auto& kind = labels.begin()->get().object().Add<EvenType>();
    for (Text& label : labels) kind.Add(label);
}

}  // namespace scenes::theme

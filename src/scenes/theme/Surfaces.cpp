/*
 * Makes the pictures and framed surfaces that windows are composed of. Nearly everything goes
 * through `AddImage`, which lets the pointer through, and is then sized by the helpers of Placing.
 * Panels also carry a `Backing`, which says whether they are light or dark; icons, dividers and
 * texts look it up while they are built and choose their colour by it. So a surface needs its
 * `Backing` before its content is added, and a later change of surface recolours nothing.
 */
#include "scenes/theme/Surfaces.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"

namespace scenes::theme {
namespace {

constexpr float kEmptyPictureSize = 96;
constexpr float kCounterHeight = 96;
constexpr float kPillHeight = 56;
constexpr float kBadgeHeight = 64;
constexpr Color kNoticeColor = Color::Rgb(0xFFE9A8);
constexpr Color kNoticeInk = Color::Rgb(0x7A3C00);

Image& AddImage(Node thing, Sprite sprite, Color color = kWhite) {
    auto& image = thing->Add<Image>(std::move(sprite), color);
    image.raycastTarget = false;
    return image;
}

/// A frame that is drawn as if its picture were `height` high, so that its ends stay round.
Image& Capsule(Node thing, std::string_view path, float height) {
    Image& image = Frame(thing, path);
    // Scaling by height keeps the round ends whole: a picture 128 high in a capsule of 96 is drawn
    // at 0.75.
    image.SetPixelSize(height / image.sprite().size().y);
    return Height(image, height);
}

Object& Surface(Object& group, std::string_view frame, bool light) {
    Frame(group, frame);
    group.Add<Backing>(light);
    return group;
}

Insets Sides(float inset) {
    return {.left = inset, .right = inset};
}

}  // namespace

Image& Picture(Node parent, std::string name, std::string_view path, float width) {
    const Sprite sprite = path.empty() ? Sprite() : Sprite::Load(path);
    // An empty sprite counts as a square of 96, which also gives the division below a width other
    // than zero. A picture of 200 by 100 asked for at width 50 becomes 50 by 25.
    const Vector2 own = sprite ? sprite.size() : Vector2(kEmptyPictureSize);
    Image& image = AddImage(parent->AddChild(std::move(name)), sprite);
    image.SetPreserveAspect(true);
    return Size(image, width > 0 ? own * (width / own.x) : own);
}

Image& Icon(Node parent, std::string name, std::string_view glyph, float size) {
    const Color ink = Backing::IsLightAt(parent) ? kInkGlyph : kLight;
    return Tint(Picture(parent, std::move(name), "icons/" + std::string(glyph), size), ink);
}

Image& Frame(Node thing, std::string_view path, float scale) {
    Image& image = AddImage(thing, Sprite::Load(path));
    image.SetPixelSize(scale);
    return image;
}

Image& Dim(Node parent, std::string name) {
    // Adds its image directly instead of through `AddImage`, which would switch off
    // `raycastTarget`; the veil has to catch the pointer.
    return Layer(parent, std::move(name)).Add<Image>(kDim);
}

Image& Sky(Node parent) {
    Image& sky = AddImage(Layer(parent, "sky"), Sprite::Load("board/sky"));
    Pin(Picture(sky, "stars", "board/stars", Screen::kWidth), anchor::kTop);
    return sky;
}

Image& Divider(Node parent) {
    const Color color = Backing::IsLightAt(parent) ? kDivider : kLightSoft.WithAlpha(0.25f);
    // With no sprite the image is a plain strip of colour, 4 high.
    return Wide(Height(AddImage(parent->AddChild("divider"), {}, color), 4));
}

Object& Card(Node parent, std::string name, const Flow& flow) {
    return Surface(Column(parent, std::move(name), flow), "frames/card", true);
}

Object& Inset(Node parent, std::string name, const Flow& flow) {
    return Surface(Column(parent, std::move(name), flow), "frames/inset", true);
}

Object& Well(Node parent, std::string name, const Flow& flow) {
    return Surface(Column(parent, std::move(name), flow), "frames/well", false);
}

Object& Toast(Node parent, std::string name) {
    Object& toast = Surface(parent->AddChild(std::move(name)), "frames/toast", false);
    // The text sizes itself, so that whoever shows it can choose between one line and a wrapped block.
    toast.Add<VerticalLayoutGroup>(LinearLayout{.padding = {52, 34, 52, 34}});
    toast.Add<CanvasGroup>().blocksRaycasts = false;
    Object& text = Paragraph(toast, "txtInfo").object();
    // Clears the fixed preferred width that `Paragraph` sets, which would otherwise make a short
    // message as wide as a long one.
    text.Get<LayoutElement>()->SetWidth({});
    text.Add<ContentSizeFitter>(Fit::Preferred, Fit::Preferred);
    // Has to come after the layout group is added: `Pin` gives a fitter only to what already has a
    // layout, and that fitter makes the frame hug the text.
    return PinCenter(toast);
}

Object& Bubble(Node parent, std::string name, float tailAt) {
    constexpr float kTailOverlap = 9;
    Object& bubble = Column(parent, std::move(name), {.gap = 0, .padding = {30, 28, 30, 20}});
    Image& tail = Picture(Surface(bubble, "frames/bubble", true), "tail", "frames/bubble-tail");
    // Pinning takes the tail out of the column. Its bottom edge lies 9 below the bubble's top,
    // which hides the seam; at `tailAt` 0.5 a bubble 400 wide has it 200 from the left.
    placing::Pin(tail, {tailAt, 1}, anchor::kBottom, {0, -kTailOverlap});
    return bubble;
}

Object& Counter(Node parent, std::string name, std::string_view picture) {
    // The left padding of 108 keeps the content clear of the icon, which is pinned and so takes no
    // room in the row.
    Object& counter = Row(parent, std::move(name), {.gap = kGapTight, .padding = {.left = 108, .right = 10}});
    Capsule(counter, "frames/counter", kCounterHeight);
    counter.Add<Backing>(false);
    PinCenter(Picture(counter, "icon", picture), anchor::kLeft, {44, 0});
    return counter;
}

Object& Pill(Node parent, std::string name, const Words& words, Color color) {
    // `Snug` undoes the flexible width that `Row` gives, so the capsule closes around its word.
    Object& pill = Snug(Row(parent, std::move(name), {.padding = Sides(kGap)}));
    Tint(Capsule(pill, "frames/pill", kPillHeight), color);
    Label(pill, "label", words, {.size = kTypeCaption, .color = kLight});
    return pill;
}

Text& Badge(Node parent, std::string name, const Words& words) {
    Object& badge = Row(parent, "badge", {.padding = Sides(18)});
    Capsule(badge, "frames/badge", kBadgeHeight);
    // As wide as high at the least, so a single digit sits in a round badge and longer words widen
    // it. This also replaces the flexible width from `Row`.
    badge.Get<LayoutElement>()->SetWidth({.least = kBadgeHeight});
    PinCenter(badge, anchor::kTopRight, {-24, -22});
    return Label(badge, std::move(name), words, {.size = kTypeBody, .color = kLight});
}

Image& ProgressBar(Node parent, std::string name, float height) {
    const float rim = height / 7;
    Image& track = Wide(Capsule(parent->AddChild("track"), "frames/bar-track", height));
    track.object().Add<Backing>(false);
    // The given name goes to the fill, not the track. At a height of 56 the rim is 8 on every
    // side, and the fill borrows the track's pixel size so that both are drawn at one scale.
    Image& fill = Frame(Stretch(track.object().AddChild(std::move(name)), Insets::All(rim)), "frames/bar-fill",
                        track.pixelSize());
    fill.SetType(ImageType::Filled);
    fill.SetFillAmount(0);
    return fill;
}

Object& NoRealMoneyNotice(Node parent, NoticeSize size) {
    const bool full = size == NoticeSize::Full;
    const Flow flow{.gap = full ? 16.0f : 8.0f, .padding = full ? Insets{24, 14, 24, 14} : Insets{10, 4, 16, 4}};
    Object& notice = Row(parent, "noRealMoney", flow);
    Tint(Frame(notice, "frames/rounded", full ? 1 : 0.7f), kNoticeColor);
    // The outer `Tint` overrides the ink that `Icon` picks: the notice has no `Backing`, so that
    // ink would follow whatever lies beneath it.
    Tint(Icon(notice, "icon", "info", full ? 44 : 28), kNoticeInk);
    // `Left` widens the full text to the rest of the row, where it wraps. The compact row is made
    // snug first and hugs its one short line.
    Tint(full ? Left(Paragraph(notice, "label", "no_real_money", kTypeSmall))
              : Label(Snug(notice), "label", "no_real_money_short", {.size = kTypeSmall}),
         kNoticeInk);
    // The flag is read once, here; setting it later does not show or hide a notice that exists.
    notice.SetActive(localServerInUse);
    return notice;
}

}  // namespace scenes::theme

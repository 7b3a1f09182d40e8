#include "scenes/theme/Windows.h"

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/popups/UIPopAnimate.h"
#include "scenes/theme/Effects.h"

namespace scenes::theme {
namespace {

constexpr Insets kPanelPadding{80, 84, 80, 132};
constexpr float kPanelWidth = kPanelPadding.left + kPopupBodyWidth + kPanelPadding.right;
const Vector2 kRibbonSize{760, 170};
/// The ribbon's face, without its tails.
constexpr Insets kRibbonFace{96, 48, 96, 8};
constexpr float kBareVeilAlpha = 0.9f;
/// Over a page, which must not be read through the popup on top.
constexpr float kStackedVeilAlpha = 0.99f;
constexpr Color kRibbonOutline = Color::Rgb(0x8E0F4A);

constexpr float kPageMargin = (Screen::kWidth - kPageBodyWidth) / 2;
constexpr float kHeaderHeight = 176;
/// Free at both ends of the header, so that the title stays in the middle.
constexpr float kHeaderButtonRoom = 190;

/// Keeps what lies beneath a popup from being read through it, and fades in as the popup enters, while the panel is
/// opaque from the first frame. A popup that another window covers is not drawn, so that its veil does not darken the
/// one on top: a window looks alike over the board and over another popup. Over a page, which is opaque and is not
/// hidden, the veil deepens instead.
class Veil : public Behaviour<Veil> {
public:
    Veil(Image& shade, float alpha) : shade_(shade), alpha_(alpha) {}

private:
    void OnEnable() override { entered_ = 0; }

    void OnLateFrame() override {
        const Ref<Object> shelf = object().parent();
        bool below = true;
        bool covered = false;
        bool overPage = false;
        for (const Object* other : shelf ? shelf->children() : std::span<Object* const>{}) {
            if (other == &object()) {
                below = false;
            } else if (other->active() && other->Get<UIPopAnimate>()) {
                covered |= !below;
                overPage |= below && !other->Get<Veil>();
            }
        }
        object().Get<Canvas>()->SetEnabled(!covered);
        entered_ = std::min(1.0f, entered_ + Clock::delta() / object().Get<UIPopAnimate>()->speedPopIn);
        shade_->SetColor(shade_->color().WithAlpha((overPage ? kStackedVeilAlpha : alpha_) * entered_));
    }

    Ref<Image> shade_;
    float alpha_;
    /// How far the fade of the last entry has come, from 0 to 1.
    float entered_ = 1;
};

UIPopAnimate& AddPop(Object& root, Object& content, UIPopAnimate::ANIMATE_STATE motion, float strength) {
    root.Add<CanvasGroup>();
    auto& pop = root.Add<UIPopAnimate>();
    pop.content = content;
    pop.isAutoStartAnimate = false;
    pop.isAutoEndAnimate = false;
    pop.isFadeOutDisable = true;
    pop.isFadeOutDestroy = false;
    pop.animatePopIn = pop.animatePopOut = motion;
    pop.easeValuePopIn = pop.easeValuePopOut = strength;
    pop.easePopIn = Ease::OutBack;
    pop.speedPopIn = 0.32f;
    pop.speedPopOut = 0.18f;
    return pop;
}

Text& AddRibbon(Object& panel, const Words& title) {
    Image& ribbon = Size(Frame(panel.AddChild("ribbon"), "frames/ribbon"), kRibbonSize);
    PinCenter(ribbon, anchor::kTop, {0, -16});
    const TextLook look{.size = kTypeTitle, .color = kLight, .outline = kRibbonOutline};
    return Stretch(Label(ribbon, "title", title, look), kRibbonFace);
}

/// Fills the column `sheet` with what all windows share.
WindowParts Furnish(Object& root, Object& sheet, UIPopAnimate& pop, const WindowLook& look) {
    Object& body = Column(sheet, "body", {.align = anchor::kTop});
    Object& footer = Column(sheet, "footer", {.gap = 16});
    if (look.cash) NoRealMoneyNotice(sheet);
    return {root, *pop.content, body, footer, pop};
}

}  // namespace

WindowParts Popup(Node parent, std::string name, const Words& title, const WindowLook& look) {
    Object& root = Layer(parent, std::move(name));
    root.Add<Canvas>();
    const float veilAlpha = look.bare ? kBareVeilAlpha : kDim.a;
    root.Add<Veil>(Tint(Dim(root), kDim.WithAlpha(veilAlpha)), veilAlpha);
    Object& panel = PinCenter(Width(Column(root, "panel", {.gap = 30, .padding = kPanelPadding}), kPanelWidth));
    panel.Add<Backing>(!look.bare);
    if (!look.bare) Frame(panel, "frames/panel");

    WindowParts parts = Furnish(root, panel, AddPop(root, panel, UIPopAnimate::ANIMATE_STATE::SCALE, 0.3f), look);
    parts.pop.isFadeInContent = false;
    if (!title.text.empty()) parts.title = AddRibbon(panel, title);
    if (!look.close.empty()) {
        parts.close = PinCenter(IconButton(panel, look.close, "close", Hue::Pink, 104), anchor::kTopRight, {-26, -30});
    }
    return parts;
}

WindowParts Page(Node parent, std::string name, const Words& title, const WindowLook& look) {
    Object& root = Layer(parent, std::move(name));
    Touchable(Sky(root));
    Object& page = Layer(root, "page");
    Object& sheet = Column(page, "sheet", {.padding = {kPageMargin, 40, kPageMargin, 64}});
    Frame(Stretch(sheet, {.top = kHeaderHeight}), "frames/sheet");
    sheet.Add<Backing>(true);

    // A sheet that slid or shrank would bare its lower edge, so it settles from slightly larger.
    WindowParts parts = Furnish(root, sheet, AddPop(root, page, UIPopAnimate::ANIMATE_STATE::SPREAD, 0.012f), look);
    parts.pop.easePopIn = parts.pop.easePopOut = Ease::OutCubic;
    Tall(parts.body);

    Object& header = Pin(Box(page, "header", {Screen::kWidth, kHeaderHeight}), anchor::kTop);
    parts.title = Stretch(Title(header, "title", title), {.left = kHeaderButtonRoom, .right = kHeaderButtonRoom});
    if (!look.close.empty()) parts.close = Pin(IconButton(header, look.close, "back"), anchor::kLeft, {kPageMargin, 0});
    parts.actions = Pin(Row(header, "actions"), anchor::kRight, {-kPageMargin, 0});
    return parts;
}

UIParticle& Celebration(const WindowParts& window, Vector2 offset) {
    UIParticle& confetti = Confetti(window.content, "confetti");
    PinCenter(confetti, anchor::kCenter, offset).object().MakeFirstSibling();
    return confetti;
}

}  // namespace scenes::theme

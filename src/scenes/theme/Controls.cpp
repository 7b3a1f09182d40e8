#include "scenes/theme/Controls.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "kit/index/UISwitchChild.h"

namespace scenes::theme {
namespace {

constexpr float kFieldPadding = 32;
constexpr float kOptionHeight = 96;
constexpr std::size_t kLongestInput = 120;
/// A list leaves room for the ticks and badges that overhang its cards.
constexpr Insets kListPadding{0, 12, 0, 12};
/// Wide controls would seem to jump if they gave way as far as a button.
constexpr float kGentlePress = 0.97f;

/// The white box of an input or a dropdown.
Object& Field(Node parent, std::string name) {
    Object& field = Wide(Height(parent->AddChild(std::move(name)), kControlHeight));
    Frame(field, "frames/input");
    field.Add<Backing>(true);
    return Touchable(field);
}

Toggle& AddToggle(Node thing, Node mark) {
    auto& toggle = Touchable(thing).Add<Toggle>();
    toggle.mark = Hidden(*mark);
    toggle.pressedScale = kGentlePress;
    return toggle;
}

Toggle& OptionTemplate(Node list) {
    Object& option = Box(list, "option", {0, kOptionHeight});
    Image& mark = Tint(Frame(Layer(option, "mark"), "frames/rounded"), kHighlight);
    Stretch(Left(Verbatim(Label(option, "label"))), {.left = kGap, .right = kGap});
    return AddToggle(option, mark);
}

Object& View(Node parent, std::string name) {
    return Wide(Tall(parent->AddChild(std::move(name))));
}

/// Spans the view's width, and hangs from its top.
RectTransform& HangingContent(Node content) {
    RectTransform& rect = content.rect().Place(anchor::kTop, {}, {});
    rect.SetAnchors(anchor::kTopLeft, anchor::kTopRight);
    return rect;
}

}  // namespace

Object& SettingRow(Node parent, std::string name, std::string_view glyph, const Words& words) {
    Object& row = Height(Row(parent, std::move(name)), kControlHeight);
    Icon(row, "icon", glyph, 60);
    Left(Label(row, "label", words));
    return row;
}

UISwitchChild& Switch(Node parent, std::string name) {
    Object& object = parent->AddChild(std::move(name));
    const Image& on = PinCenter(Picture(object, "on", "controls/switch-on"));
    Hidden(PinCenter(Picture(object, "off", "controls/switch-off")));
    AsButton(Size(object, on.rectTransform().size()));
    return object.Add<UISwitchChild>();
}

Toggle& Checkbox(Node parent, std::string name, const Words& words) {
    Object& row = Snug(Row(parent, std::move(name)));
    Image& tick = PinCenter(Picture(Picture(row, "box", "controls/checkbox"), "tick", "controls/tick", 60));
    Label(row, "label", words);
    return AddToggle(row, tick);
}

Toggle& ChoiceCard(Node parent, std::string name, const Flow& flow) {
    Object& card = Card(parent, std::move(name), flow);
    Image& chosen = Frame(Layer(card, "select"), "frames/card-selected");
    Pin(Picture(chosen, "tick", "controls/tick", 48), anchor::kTopRight, {0, 8});
    return AddToggle(card, chosen);
}

Object& Tabs(Node parent, std::string name, std::initializer_list<Words> labels) {
    Object& tabs = Row(parent, std::move(name), {.gap = 16});
    for (const Words& words : labels) {
        const int index = tabs.childCount();
        Object& tab = Wide(Height(tabs.AddChild("tab" + std::to_string(index)), kControlHeight));
        Frame(tab, "frames/tab");
        Frame(Layer(tab, "line"), "frames/tab-selected").object().SetActive(index == 0);
        Stretch(Title(tab, "Txt", words, kTypeBody), {kGap, 8, kGap, 0});
        AsButton(tab).pressedScale = kGentlePress;
    }
    return tabs;
}

Dropdown& Chooser(Node parent, std::string name) {
    constexpr float kArrowSize = 44;
    Object& field = Field(parent, std::move(name));
    auto& dropdown = field.Add<Dropdown>();
    dropdown.pressedScale = 1;
    dropdown.captionText =
        Stretch(Left(Verbatim(Label(field, "caption"))), {kFieldPadding, 0, kFieldPadding + kArrowSize + kGapTight, 0});
    Pin(Icon(field, "arrow", "down", kArrowSize), anchor::kRight, {-kGap, 0});

    Image& list = Frame(Hidden(field.AddChild("list")), "frames/input");
    dropdown.list = HangingContent(Touchable(list));
    dropdown.itemTemplate = OptionTemplate(list);
    HangingContent(dropdown.itemTemplate).SetSizeAlong(kVertical, kOptionHeight);
    return dropdown;
}

InputField& TextInput(Node parent, std::string name, const Words& hint, ContentType type, float leftInset) {
    const Insets textInsets{kFieldPadding + leftInset, 0, kFieldPadding, 0};
    Object& field = Field(parent, std::move(name));
    auto& input = field.Add<InputField>();
    input.SetContentType(type);
    input.SetCharacterLimit(kLongestInput);
    input.placeholder = Stretch(Left(Verbatim(Label(field, "hint", hint, {.color = kInkFaint}))), textInsets);
    input.label = Stretch(field.AddChild("text").Add<InputText>(static_cast<int>(kTypeBody), kInk), textInsets);
    input.label->SetFontStyle(FontStyle::Bold);
    input.focusMark = Hidden(Frame(Layer(field, "focus"), "frames/focus")).object();
    return input;
}

Object& ScrollColumn(Node parent, std::string name, float gap) {
    Object& view = View(parent, "scroll");
    Object& column = Column(view, std::move(name), {.gap = gap, .align = anchor::kTop, .padding = kListPadding});
    column.Add<ContentSizeFitter>(Fit::Unconstrained, Fit::Preferred);
    view.Add<ScrollView>().content = HangingContent(column);
    return column;
}

Object& ScrollRow(Node parent, std::string name, float height, float gap) {
    auto& view = Height(View(parent, "scroll"), height).Add<ScrollView>();
    Object& row = Pin(Height(Row(view, std::move(name), {.gap = gap}), height), anchor::kLeft);
    view.content = Node(row).rect();
    view.horizontal = true;
    view.vertical = false;
    return row;
}

RecyclingList& LongList(Node parent, std::string name, float cellHeight) {
    auto& list = View(parent, std::move(name)).Add<RecyclingList>();
    list.content = HangingContent(list.object().AddChild("content"));
    list.cellTemplate = Hidden(Height(Card(list, "cell"), cellHeight));
    list.spacing = kGap;
    list.padding = kListPadding;
    return list;
}

}  // namespace scenes::theme

/*
 * Exercises window handling under one root object: windows are found or copied from templates,
 * opened, stacked and hidden, and their button and toggle clicks are routed to handlers by message
 * name. Shop is the window used in nearly every test and records what reaches it, so a test acts
 * through UIManager, TransformExtension or a simulated tap, lets some time run and then reads that
 * record. The fixture builds a canvas, a root and a manager anew for each test; the WindowRoot
 * test builds its own, because its manager must be configured before activation.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/windows/SceneObjectExtension.h"
#include "framework/windows/TransformExtension.h"
#include "framework/windows/UIManager.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace framework {
namespace {

using namespace engine::test;
using testing::ElementsAre;

class Shop : public Behaviour<Shop> {
public:
    std::vector<std::string> heard;

private:
    bool OnMessage(const Message& message) override {
        // The operands run left to right and stop at the first Deliver that returns true, so one
        // message reaches at most one handler. Two of them share the name OnBtnClick and differ
        // only in the handler's parameter, an object or a button.
        return message.Deliver("OnBtnClick", this, &Shop::OnObject) ||
               message.Deliver("OnBtnClick", this, &Shop::OnButton) ||
               message.Deliver("OnToggle", this, &Shop::OnToggle);
    }
    void OnObject(Ref<Object> clicked) { heard.push_back("object " + clicked->name); }
    void OnToggle(Ref<Toggle> toggle) { heard.push_back("toggle " + toggle->object().name); }
    void OnButton(Ref<Button> button) {
        heard.push_back("button " + button->object().name);
        // The click is recorded before the throw, so a test can count it although the handler
        // failed.
        if (button->object().name == "faulty") throw std::runtime_error("a fault in the handler");
    }
};

class Unknown : public Behaviour<Unknown> {};

class Windows : public testing::Test {
protected:
    Shop& AddShop() { return root.AddChild("Shop").Add<Shop>(); }
    static Button& AddButton(Component& window, std::string name) {
        return AddBox(window.object(), std::move(name)).Add<Button>();
    }

    // Members are initialised in the order of their declaration: root needs canvas and manager
    // needs root, so these three lines can't be swapped.
    Object& canvas = MakeCanvas();
    Object& root = AddBox(canvas, "Windows", {0, 0}, {1080, 1920});
    UIManager& manager = root.Add<UIManager>();
};

TEST_F(Windows, AreCopiedFromTheirTemplateOnceAndFillTheRoot) {
    Object& original = Object::CreateTemplate("Shop");
    // The insets and the scale of 3 would both show in the copy's bounds. The last check expects
    // exactly the root's 1080 by 1920, so opening must not carry them over.
    original.Add<RectTransform>().Stretch(Insets::All(30));
    original.SetLocalScale(3);
    original.Add<Shop>();
    // A template without a Shop and a null entry come before the wanted one, so the search has to
    // pass over both.
    manager.mTemplateList = {Object::CreateTemplate("Other"), nullptr, original};

    EXPECT_EQ(manager.GetFromTemplate<Shop>(), Ref(original));
    EXPECT_FALSE(manager.OpenWindow<Unknown>(true));
    // With false the window is obtained but stays closed. OpenWindow must then return this same
    // copy, which is why the root ends with a single child.
    const Ref<Shop> shop = manager.GetWindow<Shop>(false);
    EXPECT_FALSE(manager.IsWindowOpen<Shop>());
    EXPECT_EQ(manager.OpenWindow<Shop>(true), shop);
    EXPECT_TRUE(manager.IsWindowOpen<Shop>());

    EXPECT_EQ(root.childCount(), 1);
    EXPECT_EQ(manager.GetWindowByName("Shop"), Ref(shop->object()));
    EXPECT_EQ(shop->object().Get<RectTransform>()->screenBounds(), (Rect{{0, 0}, {1080, 1920}}));
}

TEST_F(Windows, ANestedOneIsSeenToBeOpenButIsNeverHandedOut) {
    Object& outer = root.AddChild("outer");
    outer.AddChild("inner").Add<Shop>();
    // The open check looks deeper than the root's direct children, while GetWindow gives nothing
    // for a Shop one level further down.
    EXPECT_TRUE(manager.IsWindowOpen<Shop>());
    EXPECT_FALSE(manager.GetWindow<Shop>(true));
    // Only the parent is switched off, so being open depends on the whole chain of parents and not
    // on the window's own flag.
    outer.SetActive(false);
    EXPECT_FALSE(manager.IsWindowOpen<Shop>());
}

TEST_F(Windows, OneReopenedComesOnTopOfThoseOpenAndOneOpenAlreadyStaysWhereItIs) {
    Object& shop = AddShop().object();
    Object& bag = root.AddChild("Bag");
    shop.SetActive(false);
    // Shop is at index 0 below Bag; reopening it from hidden moves it to index 1.
    manager.OpenWindow<Shop>(true);
    EXPECT_EQ(shop.siblingIndex(), 1);

    // Bag is put back on top by hand. Shop is open by now, so neither call may move it, whichever
    // flag is passed.
    bag.MakeLastSibling();
    manager.OpenWindow<Shop>(true);
    EXPECT_EQ(bag.siblingIndex(), 1);
    manager.OpenWindow<Shop>(false);
    EXPECT_EQ(bag.siblingIndex(), 1);
}

TEST(WindowRoot, StartsWithOnlyTheListedWindowsShown) {
    Object& root = MakeCanvas().AddChild("Windows");
    // The root stays inactive while the manager is set up, so that its start-up on activation
    // finds hideOnStart and mEnterList filled in.
    root.SetActive(false);
    Object& main = root.AddChild("main");
    main.SetActive(false);
    Object& popup = root.AddChild("popup");
    auto& manager = root.Add<UIManager>();
    manager.hideOnStart = true;
    manager.mEnterList = {main};
    root.SetActive(true);

    EXPECT_TRUE(main.active());
    EXPECT_FALSE(popup.active());
}

TEST_F(Windows, HearTheirButtonsAndTogglesUnlessTheBlockerIsUp) {
    Shop& shop = AddShop();
    Button& buy = AddButton(shop, "buy");
    auto& gift = AddBox(shop.object(), "gift", {300, 0}).Add<Toggle>();
    // The button is hidden while the listeners are added, so inactive children must be wired up
    // too.
    buy.object().SetActive(false);
    manager.AddBtnListener(shop.object());
    manager.AddToggleListener(shop.object());
    buy.object().SetActive(true);

    manager.LockUserTouch(1.0f);
    Tap(buy.object());
    EXPECT_TRUE(shop.heard.empty());
    RunSeconds(1);
    Tap(buy.object());
    Tap(gift.object());
    EXPECT_THAT(shop.heard, ElementsAre("object buy", "toggle gift"));
}

TEST_F(Windows, DebouncedRoutingDropsABounceAndSurvivesAFaultyHandler) {
    Shop& shop = AddShop();
    // The routing starts before the button exists: the first click goes unheard, and the later
    // ones show that added buttons are picked up.
    TransformExtension::AddBtnListener(shop.object());
    Button& late = AddButton(shop, "faulty");
    late.Click();
    EXPECT_TRUE(shop.heard.empty());

    // The click after 0.2 s counts, the next one 0.05 s later is dropped as a bounce, and another
    // 0.2 s later the count reaches 2. Each heard click also throws, so the second one proves that
    // the routing outlives a fault.
    for (const auto& [pause, clicksHeard] : {std::pair(0.2, 1u), {0.05, 1u}, {0.2, 2u}}) {
        RunSeconds(pause);
        late.Click();
        EXPECT_EQ(shop.heard.size(), clicksHeard);
    }

    shop.object().Destroy();
    RunSeconds(0.5);
    EXPECT_EQ(Tasks::count(), 0);
}

TEST_F(Windows, AFaultyListenerBesideTheDebouncedRoutingSpoilsNothing) {
    Shop& shop = AddShop();
    Button& buy = AddButton(shop, "buy");
    int faults = 1, heardByOther = 0;
    buy.onClick.Listen([&] {
        // The counter starts at 1, so only the first call throws; later calls see 0 or less.
        if (faults-- > 0) throw std::runtime_error("a fault in a listener");
    });
    buy.onClick.Listen([&] { ++heardByOther; });
    TransformExtension::AddBtnListener(shop.object());
    RunSeconds(0.2);
    const std::vector<std::string> errorsBefore = Errors::caught();

    for (int tap = 0; tap < 3; ++tap) {
        Tap(buy.object());
        RunSeconds(0.2);
    }
    EXPECT_THAT(shop.heard, ElementsAre("button buy", "button buy", "button buy"));
    EXPECT_EQ(heardByOther, 3);
    // Skips the errors caught before the taps, so exactly one new error is expected from three
    // taps.
    const std::vector<std::string> errors(Errors::caught().begin() + std::ssize(errorsBefore), Errors::caught().end());
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("a fault in a listener")));
}

TEST_F(Windows, ASortedPanelMayLetThePointerThrough) {
    Object& panel = AddBox(canvas, "panel", {0, 0});
    root.SetActive(false);
    for (const bool blocks : {true, false}) {
        UIManager::SetupSortingOrder(panel, blocks, 7);
        MovePointerTo(CenterOf(panel));
        EXPECT_EQ(UIManager::IsTouchedUI(), blocks);
    }
    EXPECT_EQ(panel.Get<Canvas>()->sortingOrder(), 7);
}

TEST_F(Windows, ClickDelaysRunDownOnlyWhenRefreshed) {
    manager.ResetClickDelay("buy", 0.02f);
    RunSeconds(1);
    // The second that passed took nothing off the delay. One refresh leaves part of the 0.02 s and
    // the next uses it up.
    manager.RefreshClickDelay();
    EXPECT_TRUE(manager.IsClickDelay("buy"));
    manager.RefreshClickDelay();
    EXPECT_FALSE(manager.IsClickDelay("buy"));
    EXPECT_FALSE(manager.IsClickDelay("sell"));
}

TEST_F(Windows, DelayShowHidesAndThenFadesIn) {
    Object& close = AddBox(root, "close");
    SceneObjectExtension::DelayShow(close, 2);
    // Still hidden at 1.9 s, fading in at 2.1 s and fully opaque by 2.4 s.
    RunSeconds(1.9);
    EXPECT_FALSE(close.active());
    RunSeconds(0.2);
    EXPECT_TRUE(close.active());
    EXPECT_LT(close.Get<CanvasGroup>()->alpha(), 0.9f);
    RunSeconds(0.3);
    EXPECT_EQ(close.Get<CanvasGroup>()->alpha(), 1);
}

}  // namespace
}  // namespace framework

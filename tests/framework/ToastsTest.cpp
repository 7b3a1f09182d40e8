#include <gmock/gmock.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18N.h"
#include "framework/toasts/DoFrameAni.h"
#include "framework/toasts/UIAdLoadingTip.h"
#include "framework/toasts/UILoadingDot.h"
#include "framework/toasts/UIRBMsgTip.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "kit/index/UIFrameIndex.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace framework {
namespace {

using namespace engine::test;

class Toasts : public testing::Test {
protected:
    Toasts() {
        Object& original = Object::CreateTemplate("toast");
        original.Add<RectTransform>();
        original.Add<UIRBMsgTip>().txtInfo = original.AddChild("txtInfo").Add<Text>("", TextStyle{.fontSize = 24});
        auto& spawner = root.Add<UIRBTipsCtr>();
        spawner.trsRoot = root;
        spawner.goMsgTip = original;
    }

    Text& LastText() const { return *root.child(root.childCount() - 1).GetBelow<Text>(); }

    Object& canvas = MakeCanvas();
    Object& root = AddBox(canvas, "toasts");
};

TEST_F(Toasts, EachWaitsRisesFadesAndGoes) {
    UIRBTipsCtr::I->ShowMsg("Hello");
    ASSERT_EQ(root.childCount(), 1);
    const Object& toast = root.child(0);

    RunSeconds(0.45);
    EXPECT_EQ(toast.localPosition().y, 0);
    RunSeconds(1);
    EXPECT_EQ(toast.localPosition().y, 200);
    EXPECT_EQ(toast.Get<CanvasGroup>()->alpha(), 1);
    RunSeconds(0.45);
    EXPECT_LT(toast.Get<CanvasGroup>()->alpha(), 0.3f);
    RunSeconds(0.15);
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(Toasts, OneIsShownAtATimeARepeatStartsItOverAndANewOneWaitsUntilItHasBeenRead) {
    for (int i = 0; i < 3; ++i) UIRBTipsCtr::I->ShowMsg("Hello");
    ASSERT_EQ(root.childCount(), 1);
    const Ref<Object> hello = root.child(0);
    RunSeconds(1.6);
    UIRBTipsCtr::I->ShowMsg("Hello");
    EXPECT_EQ(root.childCount(), 1);
    EXPECT_EQ(hello->localPosition().y, 0);
    EXPECT_EQ(hello->Get<CanvasGroup>()->alpha(), 1);

    RunSeconds(0.5);
    UIRBTipsCtr::I->ShowMsg("Goodbye");
    UIRBTipsCtr::I->ShowMsg("Goodbye");
    EXPECT_EQ(UIRBTipsCtr::I->waiting(), std::deque<std::string>{"Goodbye"});
    RunSeconds(0.45);
    EXPECT_TRUE(hello);
    RunSeconds(0.1);
    EXPECT_FALSE(hello);
    ASSERT_EQ(root.childCount(), 1);
    EXPECT_EQ(LastText().text(), "Goodbye");
    EXPECT_THAT(UIRBTipsCtr::I->waiting(), testing::IsEmpty());

    // One that has been read gives way at once.
    RunSeconds(1.1);
    UIRBTipsCtr::I->ShowMsg("Hello again");
    ASSERT_EQ(root.childCount(), 1);
    EXPECT_EQ(LastText().text(), "Hello again");
}

TEST_F(Toasts, WrapByTheirCountOfCharactersNotOfBytes) {
    std::string thirtyLetters;
    for (int i = 0; i < 30; ++i) thirtyLetters += "ы";
    UIRBTipsCtr::I->ShowMsg(thirtyLetters);
    EXPECT_EQ(LastText().rectTransform().size().x, LastText().preferredWidth());

    RunSeconds(1);
    UIRBTipsCtr::I->ShowMsg(thirtyLetters + "!");
    RunFrames();
    EXPECT_EQ(LastText().rectTransform().size(), Vector2(720, 43));
}

TEST_F(Toasts, TheLoadingOverlayGivesUpThirtySecondsAfterItWasLastOpened) {
    auto& overlay = canvas.AddChild("overlay").Add<UIAdLoadingTip>();
    canvas.AddChild("later window");
    overlay.Open();
    EXPECT_EQ(overlay.object().siblingIndex(), canvas.childCount() - 1);
    RunSeconds(20);
    overlay.Close();
    overlay.Open();
    RunSeconds(29.9);
    EXPECT_TRUE(overlay.object().active());

    RunSeconds(0.2);
    EXPECT_FALSE(overlay.object().active());
    ASSERT_EQ(root.childCount(), 1);
    EXPECT_EQ(LastText().text(), I18N::GetValue("adErr"));
}

TEST(LoadingDecorations, DotsCountUpAndStartOver) {
    auto& text = MakeCanvas().AddChild("label").Add<Text>("Loading");
    text.object().Add<UILoadingDot>();
    RunSeconds(0.1);
    for (const char* expected : {"Loading.", "Loading..", "Loading...", "Loading", "Loading."}) {
        EXPECT_EQ(text.text(), expected);
        RunSeconds(0.26);
    }
}

TEST(LoadingDecorations, FramesFlipStartingWithTheSecond) {
    Object& icon = AddBox(MakeCanvas(), "icon");
    auto& frames = icon.Add<UIFrameIndex>();
    frames.sprites.resize(3);
    icon.Add<DoFrameAni>();
    RunSeconds(0.1);
    for (const int expected : {0, 1, 0, 1}) {
        EXPECT_EQ(frames.index(), expected);
        RunSeconds(0.21);
    }
}

}  // namespace
}  // namespace framework

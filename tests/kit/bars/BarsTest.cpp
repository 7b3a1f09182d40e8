/*
 * Runs progress bars, a count bar, a row of hearts and a slider pin through simulated frames, then
 * compares the fills, widths, colours and positions they leave behind. The fixture's root starts
 * hidden, so a test can wire references and settings before showing it wakes the component. Two
 * kinds of lerp bar go through one shared scenario, which reads them through a callback because
 * one changes a fill amount and the other a width. Many expected values are tied to the frame just
 * run, so an additional RunFrames call shifts the numbers that follow.
 */
#include "engine/core/Log.h"
#include "kit/bars/LerpBar.h"
#include "kit/bars/UIAmountBar.h"
#include "kit/bars/UIAnimateBar.h"
#include "kit/bars/UIHeartBar.h"
#include "kit/bars/UIProgressAmount.h"
#include "kit/bars/UISliderPin.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"
#include "tests/kit/support/Places.h"

namespace kit {
namespace {

using namespace engine::test;
using namespace kit::test;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

/// A bar is built under the hidden `root`, and wakes when that is shown.
class Bars : public ::testing::Test {
protected:
    Bars() { root.SetActive(false); }

    static Image& AddImage(Object& parent) { return *AddBox(parent, "image").Get<Image>(); }

    /// `fills` reads how much of the lower and of the upper layer is shown.
    void ExpectLag(LerpBar& bar, const std::function<Vector3()>& fills) {
        bar.baseColor = kBlue;
        bar.progress = 0.1f;
        root.SetActive(true);
        // Waking alone leaves both layers full, although progress was set to 0.1 beforehand.
        EXPECT_TRUE(IsAt(fills(), {1, 1, 0}));

        // On a loss the upper layer jumps to the new value and the lower one trails in the damage
        // colour. The gap is 1 - 0.4 = 0.6 and one frame closes a thirtieth of it, so the lower
        // layer stands at 0.98.
        bar.progress = 0.4f;
        RunFrames();
        EXPECT_TRUE(IsAt(fills(), {0.98f, 0.4f, 0}));
        EXPECT_EQ(lower.color(), kRed);
        EXPECT_EQ(upper.color(), kBlue);

        // Forcing a value moves both layers without a frame in between, which gives the gain below
        // a clean start.
        bar.ForceSetProgress(0.3f);
        EXPECT_TRUE(IsAt(fills(), {0.3f, 0.3f, 0}));
        // On a gain the roles swap: the lower layer jumps ahead in the heal colour and the upper
        // one follows, from 0.3 to 0.32 after one frame.
        bar.progress = 0.9f;
        RunFrames();
        EXPECT_TRUE(IsAt(fills(), {0.9f, 0.32f, 0}));
        EXPECT_EQ(lower.color(), kGreen);
        RunSeconds(5);
        EXPECT_TRUE(IsAt(fills(), {0.9f, 0.9f, 0}));

        bar.progress = 0.5f;
        bar.baseColor = kWhite;
        // ShowSettings applies progress and base colour at once, with no frame run and no lag.
        bar.ShowSettings();
        EXPECT_TRUE(IsAt(fills(), {0.5f, 0.5f, 0}));
        EXPECT_EQ(upper.color(), kWhite);

        // The bar still refers to the destroyed image, and its next update has to pass over it
        // without raising an error.
        lower.object().DestroyNow();
        RunFrames();
        EXPECT_TRUE(Errors::caught().empty());
    }
    // Packs the two amounts into a vector so that one IsAt call compares both; the third component
    // stays 0.
    Vector3 Fills() const { return {lower.fillAmount(), upper.fillAmount(), 0}; }

    Object& root = AddBox(MakeCanvas(), "bar");
    // Members are initialised in declaration order, so root must stay above the two images that
    // are added to it.
    Image& lower = AddImage(root);
    Image& upper = AddImage(root);
};

TEST_F(Bars, FilledImagesShowALossAndAGainAsASectionThatCloses) {
    auto& bar = root.Add<UIAmountLerpBar>();
    bar.mColorBar1 = lower;
    bar.mColorBar2 = upper;
    bar.damageColor = kRed;
    bar.healColor = kGreen;
    ExpectLag(bar, [this] { return Fills(); });
}

TEST_F(Bars, SlicedImagesDoTheSameByTheirWidth) {
    auto& bar = root.Add<UISliceLerpBar>();
    bar.mBar1 = lower.object().Add<UISlicedProgressBar>();
    bar.mBar2 = upper.object().Add<UISlicedProgressBar>();
    bar.decreaseColor = kRed;
    bar.increseColor = kGreen;
    // A full sliced bar is 256 wide, so dividing by 256 turns widths into the same 0 to 1 amounts
    // that the fills give.
    ExpectLag(bar,
              [this] { return Vector3(lower.rectTransform().size().x, upper.rectTransform().size().x, 0) / 256.0f; });
}

TEST_F(Bars, ABarCanFillUpFromEmpty) {
    auto& bar = root.Add<UIAmountLerpBar>();
    // The first layer is left unset, so this also covers a bar with a single image. With
    // startFillAnimate it starts at 0 and covers a thirtieth of the way in the first frame.
    bar.mColorBar2 = upper;
    bar.startFillAnimate = true;
    root.SetActive(true);
    RunFrames();
    EXPECT_NEAR(upper.fillAmount(), 1.0f / 30, 1e-4);
}

TEST_F(Bars, ASlicedBarGrowsToTheRightAndIsNeverTooNarrowToSee) {
    auto& bar = upper.object().Add<UISlicedProgressBar>();
    root.SetActive(true);
    // 0.01 of 256 would be 2.56, which is raised to the minimum of 8, while exactly 0 stays 0.
    // Values outside 0 to 1 are clamped, and the left edge stays at x = 0 throughout.
    for (const auto& [progress, width] : {std::pair{0.01f, 8}, {0, 0}, {1.5f, 256}, {-1, 0}}) {
        bar.SetProgress(progress);
        EXPECT_EQ(upper.rectTransform().rect(), (Rect{{0, -50}, {width, 100}}));
    }
    // Nothing is compared here; the call merely has to return.
    MakeAt({}).Add<UISlicedProgressBar>().SetProgress(0.5f);
}

TEST_F(Bars, ALowValuePulsesTheBackground) {
    Image& background = *root.Get<Image>();
    auto& bar = root.Add<UIProgressAmount>();
    bar.imageBg = background;
    bar.imageBottom = lower;
    bar.imageTop = upper;
    bar.colorBg = kBlack;
    bar.colorDanger = bar.colorReduce = kRed;
    bar.colorIncrease = kGreen;
    bar.colorHeal = kBlue;
    bar.progress = 0.8f;
    root.SetActive(true);
    RunFrames();
    // A loss of 0.005 is too small to trail: both layers take it in the same frame and the lower
    // one keeps its green.
    bar.progress = 0.795f;
    RunFrames();
    EXPECT_EQ(Fills(), Vector3(0.795f, 0.795f, 0));
    EXPECT_EQ(lower.color(), kGreen);
    EXPECT_EQ(upper.color(), kBlue);

    bar.progress = 0.2f;
    RunFrames();
    EXPECT_TRUE(IsAt(Fills(), {0.775f, 0.2f, 0}));
    EXPECT_EQ(lower.color(), kRed);
    // With the frame above, this makes 15 frames, when the pulse peaks at full red. Another 12 of
    // the 15 frames back down leave 1 - 12 / 15 = 0.2.
    RunFrames(14);
    EXPECT_NEAR(background.color().r, 1, 1e-3);
    RunFrames(12);
    EXPECT_NEAR(background.color().r, 0.2f, 1e-3);
    // 0.2 counts as low but 0.21 does not, so the pulse dies away to black.
    bar.progress = 0.21f;
    RunFrames(45);
    EXPECT_NEAR(background.color().r, 0, 1e-3);
}

TEST_F(Bars, AFlowingBarIsCutInsteadOfSqueezedEvenInAClone) {
    auto& image = root.AddChild("flow").Add<TextureImage>();
    image.SetUvRect({{0, 0}, {4, 1}});
    auto& bar = image.object().Add<UIAnimateBar>(image, 0.125f, 0.5f);
    root.SetActive(true);
    RunFrames(2);
    // Half the amount shows half of the 4 repeats, hence a width of 2, and two frames shift the
    // texture by 2 × 0.125. Scaling the object by the same half keeps the pattern undistorted.
    EXPECT_EQ(image.uvRect(), (Rect{{-0.25f, 0}, {2, 1}}));
    EXPECT_EQ(image.mesh().vertices[2].uv - image.mesh().vertices[0].uv, Vector2(2, 1));
    EXPECT_EQ(image.object().localScale(), Vector3(0.5f, 1, 1));

    // The clone is made while the width is cut to 2, yet filling it up (3 is clamped to 1) must
    // bring back the full 4.
    Object& copy = image.object().Clone(root);
    copy.Get<UIAnimateBar>()->SetFillAmount(3);
    EXPECT_EQ(copy.Get<TextureImage>()->uvRect().size.x, 4);
    bar.SetFillAmount(-1);
    EXPECT_EQ(image.object().localScale().x, 0);
}

TEST_F(Bars, ACountBarShowsItsSlotsAndFitsThem) {
    const auto addRow = [&]() -> UISwitchChild& {
        Object& row = root.AddChild("row");
        for (int i = 0; i < 10; ++i) AddBox(row, "slot", {i * 40, 0});
        auto& counter = row.Add<UISwitchChild>();
        counter.mode = UISwitchChild::MODE::DISPLAY_COUNT;
        return counter;
    };
    auto& bar = root.Add<UIAmountBar>();
    // Without any row wired the position is a zero vector.
    EXPECT_EQ(bar.GetChildPosition(2), Vector3(0));
    bar.amountSwitchChild = addRow();
    bar.indexSwitchChild = addRow();
    root.SetActive(true);

    // The current count of 12 exceeds each maximum, so both rows show as many slots as the maximum
    // allows: 15 is held to the ten that exist, and -2 to none. The width grows by 40 a slot, so
    // five slots give 300.
    for (const auto& [asked, slots] : {std::pair{5, 5}, {15, 10}, {-2, 0}}) {
        bar.SetMaxCount(asked);
        bar.SetCurCount(12);
        RunFrames();
        EXPECT_EQ(bar.rectTransform().size(), Vector2(100 + 40 * slots, 100));
        EXPECT_EQ(std::ssize(bar.amountSwitchChild->object().GetAllBelow<Image>()), slots);
        EXPECT_EQ(std::ssize(bar.indexSwitchChild->object().GetAllBelow<Image>()), slots);
    }
    // The last round hid the slots, but their positions can still be asked for: two steps of 40.
    EXPECT_EQ(bar.GetChildPosition(2).x - bar.GetChildPosition(0).x, 80);
}

TEST_F(Bars, HeartsAreRedrawnInTheFrameAfterAChange) {
    const LogCapture log;
    Object& row = root.AddChild("hearts");
    std::vector<Ref<Image>> hearts;
    for (int i = 0; i < 5; ++i) hearts.emplace_back(AddImage(row.AddChild("heart")));
    const auto fills = [&] {
        return Vector3(hearts[0]->fillAmount(), hearts[1]->fillAmount(), hearts[2]->fillAmount());
    };
    auto& bar = row.Add<UIHeartBar>();
    root.SetActive(true);
    bar.SetProgress(1);
    RunFrames();
    EXPECT_TRUE(row.child(4).active());

    bar.SetProgress(0.5f);
    RunFrames();
    // The row comes down to three hearts, and 0.5 × 3 = 1.5 fills one and a half of them.
    EXPECT_TRUE(IsAt(fills(), {1, 0.5f, 0}));
    EXPECT_EQ(row.GetAllBelow<Image>().size(), 3u);

    // A maximum of 0 gives the first heart 0.5, the same as a row of one heart would.
    bar.maxCount = 0;
    bar.SetHeartColor(kRed);
    RunFrames();
    EXPECT_EQ(hearts[0]->fillAmount(), 0.5f);
    EXPECT_EQ(hearts[0]->color(), kRed);

    // A heart without its inner image is reported in the log instead of stopping the update.
    hearts[0]->object().DestroyNow();
    bar.UpdateBarState();
    EXPECT_TRUE(log.Contains("子节点必须是Image 套 Image"));
}

TEST(UISliderPin, RidesOnTheEndOfTheFill) {
    using enum SliderDirection;
    Object& canvas = MakeCanvas();
    Object& track = AddBox(canvas, "track", {0, 0}, {400, 400});
    auto& slider = track.Add<Slider>();
    slider.fillRect = AddBox(track, "fill", {0, 0}, {0, 0}).Get<RectTransform>();
    Object& pin = AddBox(canvas, "pin");
    pin.Add<UISliderPin>().slider = slider;

    // The touch is off centre by different amounts on the two axes, so a pin that followed the
    // wrong axis would show.
    const Vector2 touch = CenterOf(track) + Vector2(120, -70);
    for (const auto direction : {LeftToRight, RightToLeft, BottomToTop, TopToBottom}) {
        // The pin moves along the slider's axis only; the 5 on the other axis has to survive the
        // drag.
        pin.SetPosition({5, 5, 0});
        slider.direction = direction;
        Drag(CenterOf(track), touch);
        const bool level = direction == LeftToRight || direction == RightToLeft;
        EXPECT_TRUE(IsAt(pin.position(), level ? Vector3(touch.x, 5, 0) : Vector3(5, touch.y, 0)));
    }
    // The pin hangs under the canvas and not under the track, so it outlives its slider and has to
    // cope with the loss.
    track.DestroyNow();
    RunFrames();
    EXPECT_TRUE(Errors::caught().empty());
}

}  // namespace
}  // namespace kit

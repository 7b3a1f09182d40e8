/*
 * Swipes and taps a paged scroll view and checks the page it settles on. The window is 300 wide,
 * so each page takes 300 pixels of the content. InitPage builds the cells and makes the view
 * respond; requests made earlier are kept until then. OnPageChanged writes page numbers into one
 * string, which shows both the order of the changes and the absence of extra ones.
 */
#include "engine/core/Log.h"
#include "kit/tabs/UIPageView.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/Touches.h"

namespace kit {
namespace {

using namespace engine::test;

class PageView : public testing::Test {
protected:
    PageView() {
        content.Get<RectTransform>()->Place(anchor::kLeft, {0, 0}, {100, 100});
        scroll.horizontal = true;
        scroll.vertical = false;
        view.content = scroll.content = content.Get<RectTransform>();
        view.cellTemplate = AddBox(canvas, "cell", {0, 7});
        view.cellTemplate->MakeFirstSibling();
        // Keeps the view from setting itself up on its first frame, so that a test can choose when
        // InitPage runs.
        view.manualInit = true;
        view.OnPageChanged = [this](int page) { heard += std::to_string(page); };
    }
    void TearDown() override { EXPECT_TRUE(Errors::caught().empty()); }

    /// Drags the content to the left by `pixels`, and lets go.
    void Swipe(float pixels) {
        // The pointer first goes 30 down, a direction in which the view does not scroll, and then
        // sideways by exactly `pixels`. A negative value drags to the right.
        const Vector2 grip = CenterOf(window) - Vector2(0, 30);
        PressAt(CenterOf(window));
        MovePointerTo(grip);
        MovePointerTo(grip - Vector2(pixels, 0));
        ReleaseAt(grip - Vector2(pixels, 0));
    }
    float SettledPosition() {
        // Gives the glide time to end. With three pages the position then reads 0, 0.5 or 1.
        RunSeconds(0.3);
        return scroll.horizontalNormalizedPosition();
    }

    Object& canvas = MakeCanvas();
    Object& window = AddBox(canvas, "window", {0, 0}, {300, 200});
    Object& content = AddBox(window, "content");
    ScrollView& scroll = window.Add<ScrollView>();
    UIPageView& view = window.Add<UIPageView>();
    std::string heard;
};

TEST_F(PageView, SetUpMakesOneCellForEachPage) {
    view.InitPage(0, 7);
    view.InitPage(1, 3);
    // The second call replaces the seven cells with three: 3 * 300 = 900 wide, with centres at x =
    // 150, 450 and 750. The 7 in y comes from the template.
    EXPECT_EQ(view.content->size(), Vector2(900, 200));
    ASSERT_EQ(content.childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(content.child(i).localPosition(), {150 + 300 * i, 7, 0}));
    EXPECT_TRUE(Near({CenterOf(content.child(1)), 0}, {CenterOf(window) + Vector2(0, 7), 0}));
    EXPECT_EQ(heard, "01");
}

TEST_F(PageView, AFlickTurnsOnePageAndALongDragGoesToTheNearest) {
    struct Case {
        int from;
        float pixels;
        int to;
    };
    view.InitPage(0, 3);
    // A drag of 24 is too short to turn the page, while 60 counts as a flick. Longer drags go to
    // the nearest page: 120 / 300 = 0.4 goes back to 0, 180 gives 0.6 and page 1, and 480 gives
    // 1.6 and page 2. From the last page, 90 has nowhere to go.
    for (const Case each :
         {Case{0, 24, 0}, {0, 60, 1}, {0, 120, 0}, {0, 180, 1}, {0, 480, 2}, {1, -60, 0}, {2, 90, 2}}) {
        SCOPED_TRACE(each.pixels);
        view.PageTo(each.from, true);
        Swipe(each.pixels);
        // The new page is known as soon as the pointer is released, before the glide has brought
        // the content there.
        EXPECT_EQ(view.page(), each.to);
        EXPECT_NEAR(SettledPosition(), 0.5 * each.to, 1e-4);
    }
}

TEST_F(PageView, TheDotsShowThePageAndTurnIt) {
    Object& dots = AddBox(canvas, "dots", {0, -300});
    AddBox(dots, "dot");
    view.mPageHandle = dots.Add<UIPageHandle>();
    view.InitPage(0, 3);
    Swipe(60);
    EXPECT_EQ(view.mPageHandle->curIndex, 1);
    // Moves the last dot away from the others, so that the tap can hit no other dot.
    dots.child(2).SetLocalPosition({200, 0, 0});
    Tap(dots.child(2));
    EXPECT_NEAR(SettledPosition(), 1, 1e-4);
    EXPECT_EQ(heard, "012");
}

TEST_F(PageView, ARequestWaitsForTheSetUpAndAJumpEndsAGlide) {
    view.PageTo(1);
    Swipe(60);
    EXPECT_EQ(heard, "");
    view.InitPage(0, 3);
    // The early request for page 1 wins over the 0 given to InitPage, and page 5 is ignored rather
    // than clamped, which would have ended at 1.0.
    view.PageTo(5);
    EXPECT_NEAR(SettledPosition(), 0.5, 1e-4);
    EXPECT_EQ(view.page(), 1);

    view.PageTo(2);
    RunFrames(3);
    // The jump comes three frames into the glide to page 2. If that glide went on, it would pull
    // the content away from 0 during the wait.
    view.PageTo(0, true);
    EXPECT_NEAR(SettledPosition(), 0, 1e-4);
}

TEST_F(PageView, AViewOfNoPagesOrOfOneStaysPut) {
    view.manualInit = false;
    view.cellTemplateFillCount = 2;
    Swipe(60);
    EXPECT_EQ(content.childCount(), 2);
    EXPECT_EQ(heard, "");

    // A single page is as wide as the window, so there is no distance to scroll. The position must
    // still read 0 and not the NaN of a division by zero.
    view.InitPage(0, 1);
    Swipe(60);
    EXPECT_NEAR(SettledPosition(), 0, 1e-4);
    // Swiping without content must raise no error, which TearDown checks.
    content.Destroy();
    Swipe(60);
}

}  // namespace
}  // namespace kit

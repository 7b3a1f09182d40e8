/*
 * Scrolls views by finger, by wheel and by code, and checks how far the content has moved and what
 * can be hit. MakeView sets up a 400 high view, and Scrolled reads its offset, which is 0 at the
 * top and grows as the content moves up. The second half puts a recycling list in such a view. Its
 * cells carry numbers, so the tests can read off which items are on show.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/RecyclingList.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace engine::test {
namespace {

using testing::ElementsAre;

/// A view 400 high, at the screen's centre, with its content at the top.
template <class View>
View& MakeView(float contentHeight) {
    Object& object = MakeCanvas().AddChild("view");
    // Hidden while it is put together, so the view first becomes active with its content already
    // set.
    object.SetActive(false);
    auto& view = object.Add<View>();
    view.rectTransform().SetSize({400, 400});
    view.content = object.AddChild("content").Add<RectTransform>().Place(anchor::kTop, {}, {400, contentHeight});
    object.SetActive(true);
    RunFrames();
    return view;
}

float Scrolled(const ScrollView& view) {
    return view.content->anchoredPosition().y;
}

// A negative distance drags down. The finger starts at the view's centre.
void DragUp(const ScrollView& view, float distance) {
    const Vector2 from = CenterOf(view.object());
    Drag(from, from + Vector2(0, distance));
}

TEST(ScrollView, GlidesAfterAFlickUntilItIsTouched) {
    auto& view = MakeView<ScrollView>(9000);
    DragUp(view, 300);
    const float released = Scrolled(view);
    RunFrames(10);
    EXPECT_GT(Scrolled(view), released + 100);

    // The press is held without moving: the glide must stop and not start again.
    PressAt(CenterOf(view.object()));
    const float caught = Scrolled(view);
    RunFrames(10);
    EXPECT_EQ(Scrolled(view), caught);
    EXPECT_EQ(view.content->anchoredPosition().x, 0);
}

TEST(ScrollView, SpringsBackToRestAtEitherEnd) {
    auto& view = MakeView<ScrollView>(1000);
    DragUp(view, -300);
    // Past the end the content gives way less than the finger moves: the 300 pulled show as
    // something between 50 and 200.
    EXPECT_THAT(Scrolled(view), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    RunSeconds(1);
    EXPECT_EQ(Scrolled(view), 0);

    DragUp(view, 500);
    RunSeconds(2);
    // The end lies at 1000 - 400 = 600. The finger moved 500, and the glide brings the rest.
    EXPECT_EQ(Scrolled(view), 600);
    EXPECT_EQ(view.verticalNormalizedPosition(), 0);

    view.content->SetSize({400, 100});
    RunSeconds(1);
    EXPECT_EQ(Scrolled(view), 0) << "short content rests at its pivot's side";
}

TEST(ScrollView, TheWheelStopsAtTheEnds) {
    auto& view = MakeView<ScrollView>(1000);
    MovePointerTo(CenterOf(view.object()));
    // One notch moves the content 140. Fifty would carry it far beyond either end, but it stops
    // there at once, without springing back.
    for (const auto& [notches, expected] : {std::pair{-1.0f, 140}, {-50, 600}, {50, 0}}) {
        Input::TurnWheel(notches);
        RunFrames();
        EXPECT_EQ(Scrolled(view), expected);
    }
}

TEST(ScrollView, ADragIsNoClickAndWhatIsCutOffCannotBeHit) {
    auto& view = MakeView<ScrollView>(1000);
    int clicks = 0;
    AddBox(view.content->object(), "button", {}, {400, 1000}).Add<Button>().onClick.Listen([&] { ++clicks; });
    // The button is as high as the content, so it does reach this point, but the view ends 200
    // below its centre and cuts it off.
    Tap(CenterOf(view.object()) - Vector2(0, 300));
    DragUp(view, 100);
    EXPECT_EQ(clicks, 0);
    Tap(view.object());
    EXPECT_EQ(clicks, 1);
}

class NumberCell : public Behaviour<NumberCell> {
public:
    int number = -1;

private:
    void Show(int value) { number = value; }
    // The list hands a cell its item in this message, and Deliver passes the value on to Show.
    bool OnMessage(const Message& message) override {
        return message.Deliver(RecyclingList::kCellMessage, this, &NumberCell::Show);
    }
};

class RecyclingListTest : public testing::Test {
protected:
    RecyclingListTest() {
        list.cellTemplate = Object::CreateTemplate("cell");
        // A cell of 140 with a spacing of 10 puts the items 150 apart. The width of 1 does not
        // last, as the list widens its cells to its own 400.
        list.cellTemplate->Add<RectTransform>().SetSize({1, 140});
        list.cellTemplate->Add<NumberCell>();
        list.spacing = 10;
    }
    void TearDown() override { EXPECT_THAT(Errors::caught(), testing::IsEmpty()); }

    // Numbers that run on from first, so an item's place in the data can be told from the number
    // on its cell.
    void Offer(int first, int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        list.SetDataSource(std::move(numbers));
    }
    std::vector<int> Shown() const {
        std::vector<int> numbers;
        for (const auto& cell : list.object().GetAllBelow<NumberCell>()) numbers.push_back(cell->number);
        return numbers;
    }

    RecyclingList& list = MakeView<RecyclingList>(0);
};

TEST_F(RecyclingListTest, TenThousandItemsNeedOnlyTheCellsInSight) {
    Offer(0, 10000);
    list.RefillCells();
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));

    DragUp(list, 900);
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        const std::vector<int> shown = Shown();
        // Item i ends at 150 * i + 140, and the 10 accounts for the spacing after it. Scrolled by
        // 139, item 0 is still first; at 140 it is out of sight and item 1 takes over.
        ASSERT_EQ(shown.front(), static_cast<int>((Scrolled(list) + 10) / 150));
        // The numbers on show must follow on from each other without a gap.
        ASSERT_EQ(shown.back() - shown.front() + 1, std::ssize(shown));
    }
    list.SetVerticalNormalizedPosition(0);
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre(9997, 9998, 9999));
    const Rect last = list.content->object().children().back()->Get<RectTransform>()->screenBounds();
    EXPECT_NEAR(last.min.y, list.rectTransform().screenBounds().min.y, 0.5);
    EXPECT_EQ(last.size, Vector2(400, 140));
    // No more than four items can be in sight at once: scrolled by 100, for example, the view
    // shows parts of items 0 to 3.
    EXPECT_LE(list.content->object().childCount(), 4);
}

TEST_F(RecyclingListTest, RefreshingStaysAndRefillingStartsOver) {
    Offer(0, 10);
    list.RefillCells();
    list.SetVerticalNormalizedPosition(0);
    Offer(100, 10);
    list.RefreshCells();
    // Ten items take 1490, so the end is at 1090 and item 7 is the first in sight. Refreshing puts
    // the new numbers in and keeps that place.
    EXPECT_THAT(Shown(), ElementsAre(107, 108, 109));

    list.ClearCells();
    EXPECT_THAT(Shown(), ElementsAre());

    list.object().SetActive(false);
    Offer(200, 2);
    // Refilled while hidden, the list has to show its new items once it is active again, and from
    // the top although it was at the end before.
    list.RefillCells();
    list.object().SetActive(true);
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre(200, 201));
    EXPECT_EQ(Scrolled(list), 0);
}

}  // namespace
}  // namespace engine::test

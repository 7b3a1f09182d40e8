/*
 * Checks the seeded random helpers by fixing the seed before each test and then either comparing
 * exact results or collecting what thousands of draws produce. Because the seed is fixed, the
 * statistical checks give the same result on every run. The helpers keep a stream apart from the
 * engine's own, and the first test guards that separation.
 */
#include <numeric>
#include <set>

#include <gmock/gmock.h>

#include "foundation/random/MyRandom.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr int kDraws = 3000;

class MyRandomTest : public testing::Test {
protected:
    MyRandomTest() { MyRandom::SetSeed(1); }

    // Gathers the distinct results of many draws, so a test can state the exact set of possible
    // outcomes. A result that is merely rare could be missed, so this suits small sets of likely
    // outcomes.
    template <class Draw>
    static auto Outcomes(Draw draw) {
        std::set<decltype(draw())> seen;
        for (int i = 0; i < kDraws; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(MyRandomTest, ASeedRepeatsAndTheGamesStreamIsLeftAlone) {
    // Draws from a copy of the engine's source, which tells its next value without advancing it.
    // The last line of the test draws from the real source and must get that same value.
    const auto gamesNext = RandomSource(Random::source()).Next();
    const std::string code = MyRandom::String(500);
    MyRandom::ResetSeed();
    EXPECT_NE(MyRandom::String(500), code);

    MyRandom::SetSeed(1);
    EXPECT_EQ(MyRandom::List(std::vector{7}), 7);
    EXPECT_EQ(MyRandom::List(std::vector<int*>{}), nullptr);
    // All three entries of weight 100 come back although the last argument is 1, and the entry of
    // weight 1 is left out. Nothing is left to chance, so no draw is used.
    EXPECT_THAT(MyRandom::ListMultWeight<int>({1, 2, 3, 4}, {100, 100, 1, 100}, 1), ElementsAre(1, 2, 4));
    EXPECT_EQ(MyRandom::String(500), code) << "none of the three above takes a draw";
    EXPECT_EQ(Random::source().Next(), gamesNext);
}

TEST_F(MyRandomTest, RangesLeaveOutTheirEnd) {
    EXPECT_THAT(Outcomes([] { return MyRandom::Range(5, 8); }), ElementsAre(5, 6, 7));
    EXPECT_THAT(Outcomes(MyRandom::Bool), ElementsAre(false, true));
    // An empty range gives its start, while a reversed one throws.
    EXPECT_EQ(MyRandom::Range(3, 3), 3);
    EXPECT_THROW(MyRandom::Range(4, 3), std::invalid_argument);
    EXPECT_THAT(MyRandom::GetNoRepeatIdList(9, -1, 3), UnorderedElementsAre(-1, 1, 2));
}

TEST_F(MyRandomTest, WeightsSetTheOdds) {
    int ones = 0;
    // The second argument limits the choice to the first two weights, so index 1 has odds of 2 in
    // 3 and the sum of indexes counts how often it came up, about 2000 times. If the 30 took part,
    // index 2 would push the sum far above that.
    for (int i = 0; i < kDraws; ++i) ones += MyRandom::WeightIndex({1, 2, 30}, 2);
    EXPECT_NEAR(ones, kDraws * 2.0 / 3, 100);
    EXPECT_EQ(MyRandom::WeightIndex({0, 0}), -1);
    EXPECT_EQ(MyRandom::ListWeight(std::vector{1, 2, 3}, {0, 0, 0}), 3);
    // The entry of weight 100 comes first, then 2 as the only other one with a positive weight.
    // The zero weights follow from the back, 4 before 1, just as the all-zero list above yields
    // its last entry.
    EXPECT_THAT(MyRandom::ListMultWeight<int>({1, 2, 3, 4}, {0, 5, 100, 0}, 9), ElementsAre(3, 2, 4, 1));
}

TEST_F(MyRandomTest, ShufflesReachEveryOrderAndPicksDoNotRepeat) {
    EXPECT_EQ(Outcomes([] { return MyRandom::Shuffle<int>({1, 2, 3}); }).size(), 6);
    // Four choices for the first pick and three for the second make 12 ordered pairs, so the order
    // of the picks varies too.
    EXPECT_EQ(Outcomes([] { return MyRandom::ListMult<int>({1, 2, 3, 4}, 2); }).size(), 12);
    EXPECT_THAT(Outcomes([] { return MyRandom::Array(std::array{4, 9}); }), ElementsAre(4, 9));

    const auto shuffledInPlace = [] {
        std::vector list{1, 2, 3};
        MyRandom::ShuffleSelf(list);
        return list;
    };
    EXPECT_EQ(Outcomes(shuffledInPlace).size(), 6);
}

TEST_F(MyRandomTest, ItsSelfTestLogsTheSameTenDrawsEachTime) {
    const engine::test::LogCapture log;
    MyRandom::Instance().Test();
    MyRandom::Instance().Test();
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_THAT(log.lines().front(), testing::MatchesRegex("([1-9][0-9]?,){10}"));
    // The fixture seeds once, before both calls, so equal lines mean that Test does not simply
    // carry on along the stream.
    EXPECT_EQ(log.lines().front(), log.lines().back());
}

TEST_F(MyRandomTest, SplitsAddUpAndPointsKeepToTheirShape) {
    for (int i = 0; i < 100; ++i) {
        const auto whole = MyRandom::SplitInt(10, 3);
        EXPECT_EQ(whole.at(0) + whole.at(1) + whole.at(2), 10);
        EXPECT_LE(whole.back(), 5);
        const auto real = MyRandom::SplitFloat(2, 4);
        EXPECT_NEAR(std::accumulate(real.begin(), real.end(), 0.0f), 2, 1e-5);

        const Vector3 point = MyRandom::Circle3D(2, 3, {0, -1, 0});
        EXPECT_EQ(point.y, 0);
        EXPECT_EQ(MyRandom::Circle3D(2, 3, {0, 0, 1}).z, 0);
        EXPECT_LE(glm::length(MyRandom::Circle2D(2)), 2.001);
        // The distance must lie between the radii 2 and 3, with a little slack for rounding. The
        // third argument is the normal of the plane, which is why y is 0 here and z is 0 for the
        // other normal.
        EXPECT_NEAR(glm::length(point), 2.5, 0.501);
        EXPECT_TRUE((Rect{{-2, -1}, {4, 2}}.Contains(MyRandom::RectCenter2D(4, 2))));
    }
    EXPECT_EQ(MyRandom::SplitInt(10, 1), std::vector{10});
    EXPECT_EQ(MyRandom::SplitFloat(2, 1), std::vector{2.0f});
}

}  // namespace
}  // namespace foundation

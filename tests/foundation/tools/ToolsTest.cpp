/*
 * Checks small helpers for object trees, two-dimensional arrays, colours, text and number
 * formatting, mostly through tables of input and expected output. The fixture captures the log,
 * since some helpers report bad input there, and sets the culture, which decides the separators in
 * formatted numbers. Text helpers must count characters, so several inputs use letters of more
 * than one byte.
 */
#include <boost/describe/class.hpp>
#include <gmock/gmock.h>

#include "foundation/tools/ArrayTool.h"
#include "foundation/tools/ColorExtend.h"
#include "foundation/tools/StringTool.h"
#include "foundation/tools/TranformExtend.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

using namespace engine::test;
using testing::ElementsAre;
using Grid = Array2D<int>;

struct Wide {
    int score = 0;
    std::string name;
};
// Describing the members makes their names available to the code, and cloning between the two
// types matches them by those names.
BOOST_DESCRIBE_STRUCT(Wide, (), (score, name))
struct Narrow {
    std::string name;
    int level = 7;
};
BOOST_DESCRIBE_STRUCT(Narrow, (), (name, level))

class Tools : public testing::Test {
protected:
    // One test switches to another culture, so every test sets its own starting point and does not
    // depend on the order in which they run.
    Tools() { Culture::SetCurrent("en"); }
    LogCapture log;
};

TEST_F(Tools, SortAndClearChildren) {
    Object& parent = Object::Create("parent");
    for (const char* name : {"b", "C", "a"}) parent.AddChild(name);
    TranformExtend::SortChildrenByName(parent);
    // Case is ignored: by character code the capital C would come first.
    EXPECT_EQ(parent.child(0).name + parent.child(1).name + parent.child(2).name, "abC");
    TranformExtend::SortChildrenByName(parent, true);
    EXPECT_EQ(TranformExtend::GetFirstChild(parent)->name + TranformExtend::GetLastChild(parent)->name, "Ca");

    Object& copy = parent.Clone();
    TranformExtend::DestroyChildren(parent);
    TranformExtend::DestroyChildrenImmediate(copy);
    // DestroyChildren takes effect only when a frame runs, so the three children are still counted
    // here. The immediate variant has already emptied the copy.
    EXPECT_EQ(parent.childCount(), 3);
    EXPECT_FALSE(TranformExtend::GetLastChild(copy));
    RunFrames();
    EXPECT_FALSE(TranformExtend::GetFirstChild(parent));
}

TEST_F(Tools, TurnAndDivideArrays) {
    Grid grid{{1, 2, 3}, {4, 5, 6}};
    // 450 degrees is one full turn plus a quarter clockwise, so the left column, read from the
    // bottom up, becomes the first row.
    EXPECT_EQ(ArrayTool::Rotate2D(grid, 450), (Grid{{4, 1}, {5, 2}, {6, 3}}));
    EXPECT_EQ(ArrayTool::Rotate2D(grid, -90), (Grid{{3, 6}, {2, 5}, {1, 4}}));
    // An angle that is not a multiple of 90 returns the grid unchanged and logs the first of the
    // lines checked at the end.
    EXPECT_EQ(ArrayTool::Rotate2D(grid, 45), grid);
    EXPECT_EQ(ArrayTool::Rotate2D(Grid{}, 90), Grid{});
    // Both values are taken before the flip and the mirror, which change the grid in place.
    // Together these two amount to half a turn.
    const Grid halfTurned = ArrayTool::Rotate2D(grid, 180), before = ArrayTool::DeepCopyArray2D(grid);
    ArrayTool::Flip2D(grid);
    ArrayTool::Mirror2D(grid);
    EXPECT_EQ(grid, halfTurned);
    EXPECT_EQ(ArrayTool::Rotate2D(before, 360), (Grid{{1, 2, 3}, {4, 5, 6}}));

    // After the half turn the first row is 6, 5, 4. Swapping its ends gives 4, 5, 6, and dividing
    // it by two leaves a last row with a single entry.
    ArrayTool::Exchange(grid[0], 0, 2);
    ArrayTool::LogArray2D(ArrayTool::DivideArray(grid[0], 2));
    EXPECT_THAT(log.lines(),
                ElementsAre("Invalid input; degrees must be a multiple of 90", "__________________\n", "4,5\n", "6\n"));
}

TEST_F(Tools, WriteAndReadColours) {
    EXPECT_EQ(ColorExtend::ToHex({1, 0.5f, 0, 1}), "FF8000FF");
    // Short codes are filled up at the end with F, so a missing alpha means opaque, but "F00"
    // becomes F00FFFFF and is not read as shorthand for red. Anything past eight digits is
    // ignored.
    for (const auto& [hex, full] :
         {std::pair{"#ff0000", "FF0000FF"}, {"F00", "F00FFFFF"}, {"", "FFFFFFFF"}, {"01020304zz", "01020304"}}) {
        EXPECT_EQ(ColorExtend::ToHex(ColorExtend::FromHex(hex)), full);
    }
    EXPECT_THROW(ColorExtend::FromHex("red"), std::invalid_argument);
}

TEST_F(Tools, CopyByNameAndWriteGrids) {
    // The name is carried over, the score has no counterpart and is dropped, and the level keeps
    // its default of 7.
    EXPECT_THAT((SerializeTool::CloneObject<Wide, Narrow>({3, "Ann"})), testing::FieldsAre("Ann", 7));
    EXPECT_EQ(SerializeTool::Save2DToString(Grid{{1, 2}, {3}}, nullptr, ',', ';'), "1,2;3");
    const auto toInt = [](const std::string& text) { return std::stoi(text); };
    // The empty row between the two semicolons is skipped, whereas the empty cell in the next case
    // counts as a cell.
    EXPECT_EQ(SerializeTool::Load2DFromString<int>("1,2;;3", toInt, ',', ';'), (Grid{{1, 2}, {3}}));
    // Without a parser each cell gets the default value, so even the "1" becomes 0.
    EXPECT_EQ(SerializeTool::Load2DFromString<int>("1,", nullptr, ',', ';'), (Grid{{0, 0}}));
    EXPECT_EQ(StringExtensions::SplitTwice("a,b;c", ';', ','), (Array2D<std::string>{{"a", "b"}, {"c"}}));
}

TEST_F(Tools, CountCharactersNotBytes) {
    EXPECT_EQ(StringExtensions::ToFirstCharUpper("пРИВЕТ"), "Привет");
    // Seven characters exceed the limit of six, and the three dots count towards it, leaving room
    // for three letters. Six letters fit exactly, although they take twelve bytes.
    EXPECT_EQ(StringTool::CapLength("привет!", 6), "при...");
    EXPECT_EQ(StringTool::CapLength("привет", 6), "привет");
    // A limit of 3 would leave room for the dots alone, so the text is returned whole.
    EXPECT_EQ(StringTool::CapLength("abcdefgh", 3), "abcdefgh");
    EXPECT_THAT(StringTool::SplitArray("合成球", 2), ElementsAre("合成", "球"));
    // A size of 0 is treated as 1.
    EXPECT_THAT(StringTool::SplitArray("ab", 0), ElementsAre("a", "b"));
}

TEST_F(Tools, FormatByDisplayType) {
    using enum StringTool::VALUE_TYPE;
    // Rounding depends on the type: 2.5 as an integer gives 2, -1.25 to one place gives -1.3, and
    // a timer cuts 59.9 down to 59. Shortening starts at 9999, where 9.999 thousand rounds to
    // 10.00K, and leaves negative numbers such as -20000 as they are. A value that rounds to zero
    // from below loses its sign.
    const std::tuple<float, StringTool::VALUE_TYPE, const char*> cases[] = {
        {2.5f, INTEGER, "+2"},
        {-0.2f, INTEGER, "0"},
        {0, FIXED_2, "+0.00"},
        {-1.25f, FIXED_1, "-1.3"},
        {59.9f, TIMER, "+00:59"},
        {3930, TIMER, "+65:30"},
        {3930, TIMER_FULL, "+1:05:30"},
        {0.125f, PERCENTAGE, "+12%"},
        {100000, PERCENTAGE, "+10000000%"},
        {16777216, THOUSAND_SEPARATOR, "+16,777,216"},
        {9998, KMBT_FIXED2, "+9998"},
        {9999, KMBT_FIXED2, "+10.00K"},
        {1e12f, KMBT_FIXED2, "+1.00T"},
        {1.2e20f, KMBT_FIXED2, "+1.2E20"},
        {-20000, KMBT_FIXED2, "-20000"},
        {std::numeric_limits<float>::max(), KMBT_FIXED2, "+MAX"},
        {-1, CUSTOMER, ""},
    };
    for (const auto& [value, type, text] : cases) EXPECT_EQ(StringTool::Format(value, type, true), text);
}

TEST_F(Tools, ShortenDoublesByTheirMagnitude) {
    // Unlike the float cases above, negative numbers are shortened here too, and zero gets no plus
    // sign. Beyond the last suffix the result switches to an exponent.
    const std::pair<double, const char*> cases[] = {{0, "0"},       {5, "+5"},           {-2500000, "-2.5M"},
                                                    {3e9, "+3.0B"}, {1.5e15, "+1.5E15"}, {-2e105, "-2.0E105"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(StringTool::FormatKMBT(value, "F1", true), text);
    Culture::SetCurrent("ru");
    // The Russian culture uses a decimal comma. Without the third argument there is no plus sign.
    EXPECT_EQ(StringTool::FormatKMBT(1234567, "F2"), "1,23M");
}

TEST_F(Tools, EndRanksAsEnglishDoes) {
    // Ranks ending in 11, 12 or 13 take "th" despite their last digit, which 112 checks above one
    // hundred. Reading the number stops at the first letter, so the same text serves as input and
    // expectation.
    for (const std::string rank : {"0st", "1st", "2nd", "3rd", "4th", "10th", "11th", "12th", "13th", "21st", "22nd",
                                   "23rd", "101st", "112th"}) {
        EXPECT_TRUE(rank.ends_with(StringTool::GetRankStringSuffix(std::stoi(rank)))) << rank;
    }
}

}  // namespace
}  // namespace foundation

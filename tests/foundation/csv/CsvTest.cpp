#include <boost/describe.hpp>
#include <gmock/gmock.h>

#include "engine/culture/Culture.h"
#include "foundation/csv/CsvHelper.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

using namespace engine::test;
using testing::ElementsAre;
using Rows = std::vector<CsvTable::Row>;

BOOST_DEFINE_ENUM_CLASS(Rarity, Common, Rare, Epic)

struct Item {
    int id = -1;
    std::string name;
    float weight = 0.5f;
    bool sold = false;
    std::vector<int> prices;
    Rarity rarity = Rarity::Epic;
    char grade = '?';
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, name, weight, sold, prices, rarity, grade))

TEST(CsvTable, ParsesItsDialect) {
    const std::pair<const char*, Rows> cases[] = {
        {"", {}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\rb\n\nc", {{"a"}, {"b"}, {""}, {"c"}}},
        {"\"a,\r\nb\",\"say \"\"hi\"\"\"", {{"a,\r\nb", "say \"hi\""}}},
        {"a\"b,c\"d", {{"ab,cd"}}},
        {"x\na,b,", {{"x"}, {"a", "b", ""}}},
        {"\"\"", {{""}}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CsvTable("", text, false, false).RawDataList(), rows) << text;
    CsvHelper::Init(';');
    EXPECT_EQ(CsvTable("", "a;b,c", false, false).RawDataList(), (Rows{{"a", "b,c"}}));
}

TEST(CsvTable, ExportsPaddedRowsThatReadBack) {
    CsvTable table("", "a\n\"b\"\"\",\"c,\nd\"", false, false);
    EXPECT_EQ(table.GetData(), "a,\n\"b\"\"\",\"c,\nd\"\n");
    const CsvTable again("", table.GetData(CsvTable::LineBreak::CR), false, false);
    EXPECT_EQ(again.RawDataList().back(), table.RawDataList().back());
    EXPECT_EQ(CsvTable("", "a,b", false, false).GetData(CsvTable::LineBreak::None, ';'), "a;b\r\n");
}

TEST(CsvTable, NamesAndIdsFollowEdits) {
    CsvTable table("", "id,x,y\na,1,2\nb,3,4", true, true);
    table.InsertData(1, "c,5,6");
    table.RemoveRow(2);
    table.RemoveColumn("x");
    EXPECT_EQ(table.Read("b", "y"), "4");
    EXPECT_EQ(table.Read("a", "y") + table.Read("b", "x") + table.Read(9, 0) + table.Read(0, -1), "");

    table.Write(9, 9, "");
    table.Write("nobody", "y", "lost");
    table.Write(4, 2, "4");
    table.Write(4, "id", "new");
    table.RemoveValue(4, "y");
    EXPECT_EQ(table.RawDataList(), (Rows{{"id", "y"}, {"c", "6"}, {"b", "4"}, {}, {"new", "4"}}));
    EXPECT_EQ(table.GetRowByID("new"), 4);
    EXPECT_EQ(table.FindValue("4"), (CsvTableCoords{2, 1}));
    EXPECT_EQ(table.FindValue("4", {2, 2}), (CsvTableCoords{4, 1}));
    EXPECT_EQ(table.FindValue("5"), CsvTableCoords{});
    EXPECT_EQ(CsvTable("", "a", true, false).GetRowByID("a"), -1);
}

TEST(CsvTable, AppendedRowsAreReachedByTheirIds) {
    CsvTable table("", "id,x", true, true);
    table.Append("a,1\nb,2");
    table.Write("a", 1, "3");
    table.Write("b", "x", "4");
    EXPECT_EQ(table.Read("a", "x") + table.Read("b", 1), "34");
}

enum class Slope { Down = -1, Level, Up };
BOOST_DESCRIBE_ENUM(Slope, Down, Level, Up)

struct Road {
    Slope slope = Slope::Up;
    std::int64_t length = 0;
    std::vector<double> widths;
    std::vector<std::string> towns;
};
BOOST_DESCRIBE_STRUCT(Road, (), (slope, length, widths, towns))

class CsvRecords : public testing::Test {
protected:
    CsvRecords() { Culture::SetCurrent("en"); }
    LogCapture log;
};

TEST_F(CsvRecords, AreFilledByColumnNameAndABadCellSpoilsOnlyItsField) {
    CsvHelper::onConvertFieldValue = [](const CsvField& field, const std::string& text) {
        std::any_cast<Item*>(field.record)->grade = text.front();
    };
    CsvHelper::Create("items",
                      "id,name,weight,sold,prices,rarity,grade\n"
                      "1,Plum,2.5,true,\"3,x,5\",rare,A\n"
                      ",skipped\n"
                      "2,Pear,heavy,True,,2\n"
                      "3,,,1,,mythic",
                      true, true);
    const auto items = CsvHelper::ConvertToList<Item>("items", 1);
    EXPECT_THAT(items, ElementsAre(testing::FieldsAre(1, "Plum", 2.5f, true, ElementsAre(3, 0, 5), Rarity::Rare, 'A'),
                                   testing::FieldsAre(2, "Pear", 0.5f, false, ElementsAre(), Rarity::Epic, '?'),
                                   testing::FieldsAre(3, "", 0.5f, true, ElementsAre(), Rarity::Common, '?')));
    EXPECT_THAT(log.lines(), ElementsAre(testing::MatchesRegex("Csv padding data error! .* At items, row:3")));

    EXPECT_EQ(CsvHelper::ConvertToDictionary<Item>("items", 1).at("2").name, "Pear");
    EXPECT_EQ(CsvHelper::PaddingData<Item>("items", "1").name, "Plum");
    EXPECT_EQ(CsvHelper::PaddingData<Item>("items", "9").id, -1);
    CsvHelper::Clear();
    EXPECT_EQ(CsvHelper::PaddingData<Item>("items", 1).id, -1);
    EXPECT_TRUE(CsvHelper::ConvertToList<Item>("items", 1).empty());
}

TEST_F(CsvRecords, TakeWideNumbersListsAndMembersBelowZero) {
    CsvHelper::Create("roads", "slope,length,widths,towns\ndown,5000000000,\"1.5,2\",\"a,b\"\n7", true, false);
    EXPECT_TRUE(CsvHelper::Contains("roads"));
    EXPECT_THAT(CsvHelper::PaddingData<Road>("roads", 1),
                testing::FieldsAre(Slope::Down, 5000000000, ElementsAre(1.5, 2), ElementsAre("a", "b")));
    EXPECT_EQ(CsvHelper::PaddingData<Road>("roads", 2).slope, Slope::Up) << "no member has that value";
}

TEST_F(CsvRecords, OneIsFilledFromAKeyValueTable) {
    CsvHelper::Create("item", "field,note,value\nname,,Fig\nid,,seven\nweight,,3", true, true);
    std::optional<Item> item;
    CsvHelper::ConvertToObject("item", item);
    EXPECT_EQ(item->name, "Fig");
    EXPECT_EQ(item->weight, 3);
    EXPECT_TRUE(log.Contains("Filed Error:id param:seven"));
}

TEST_F(CsvRecords, ExportReadsBackWithQuotesAndLineBreaks) {
    const std::vector<Item> items{{.id = 1, .name = "a \"b\"", .prices = {1, 2}}, {.id = 2, .name = "c\nd"}};
    const std::string text = CsvHelper::ConvertToCsvString(items, ",", {"weight"});
    EXPECT_EQ(text, "id,name,prices\r\nint,string,int[]\r\n1,\"a \"\"b\"\"\",\"1,2\"\r\n2,\"c\nd\",");
    const auto again = CsvHelper::ConvertToList<Item>(CsvHelper::Create("t", text, true, true), 2);
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[0].name + again[1].name, items[0].name + items[1].name);

    std::string reason;
    EXPECT_FALSE(CsvHelper::IsCsvStringValid<Item>(text, reason));
    EXPECT_EQ(reason, "缺少字段weight");
    EXPECT_FALSE(CsvHelper::IsCsvStringValid<Item>("id\r\nint", reason));
    EXPECT_EQ(reason, "数据数量不够");
    EXPECT_TRUE(CsvHelper::IsCsvStringValid<Item>(CsvHelper::ConvertToCsvString(items), reason));
}

}  // namespace
}  // namespace foundation

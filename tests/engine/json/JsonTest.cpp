/*
 * Records list their fields in a macro, and the tests turn them into JSON text and back. Reading
 * is lenient about absent, null and unknown members but not about wrong types, for which the error
 * gives the path to the place. A strict mode refuses unknown keys as well. The last test works on
 * loose JSON values without a record.
 */
#include <gmock/gmock.h>

#include "engine/json/Json.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Written as its number, so `Large` appears as 1 and the order of the names is part of the format.
enum class Size { Small, Large };

struct Item {
    float price = 0;
    Size size = Size::Small;
    JSON_RECORD(Item, (), price, size)
};

struct Envelope {
    std::string code = "none";
    JSON_RECORD(Envelope, (), code)
};

// The fields of the base are written first, so "code" comes before "count".
struct Order : Envelope {
    int count = 7;
    std::int64_t time = 0;
    bool paid = false;
    std::vector<Item> items;
    std::optional<Item> gift;
    std::map<std::string, Item> named;
    JSON_RECORD(Order, (Envelope), count, time, paid, items, gift, named)
};

// Only `stored` is written. The hooks derive it from `live` before writing and derive `live` again
// after reading: 4 is stored as 8 and comes back as 4.
struct Doubled {
    int live = 0;
    int stored = 0;
    void OnBeforeSerialize() { stored = live * 2; }
    void OnAfterDeserialize() { live = stored / 2; }
    JSON_RECORD(Doubled, (), stored)
};

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    const Order order{{"红\"包"}, 2, 1767225600123, true, {{0.1F, Size::Large}}, {}, {{"a", {}}}};
    const std::string text = ToJson(order);
    EXPECT_EQ(text, R"({"code":"红\"包","count":2,"time":1767225600123,"paid":true,"items":[{"price":0.1,"size":1}],)"
                    R"("gift":null,"named":{"a":{"price":0.0,"size":0}}})");
    EXPECT_EQ(ToJson(FromJson<Order>(text)), text);
    // The largest float must survive the trip without its text being taken for a number out of
    // range.
    EXPECT_EQ(FromJson<Item>(ToJson(Item{3.4028235e38F}))->price, 3.4028235e38F);
}

TEST(Json, AbsentAndNullMembersKeepTheirDefaults) {
    // Null leaves the default in place, the unknown "extra" is ignored, and 3.0 passes as a whole
    // number. An empty object is enough to make the optional gift present.
    const Order order = *FromJson<Order>(R"({"code":null,"items":null,"extra":[1],"time":3.0,"gift":{}})");
    EXPECT_EQ(order.code, "none");
    EXPECT_EQ(order.count, 7);
    EXPECT_EQ(order.time, 3);
    EXPECT_TRUE(order.gift);
    EXPECT_FALSE(FromJson<Order>(""));
    EXPECT_FALSE(FromJson<Order>("null"));
}

TEST(Json, CallsTheHooksOfNestedRecords) {
    const std::string text = ToJson(std::vector<Doubled>{{.live = 4}});
    EXPECT_EQ(text, R"([{"stored":8}])");
    EXPECT_EQ(FromJson<std::vector<Doubled>>(text)->at(0).live, 4);
}

TEST(Json, BadInputIsAnErrorThatNamesThePlace) {
    // 4294967296 is 2 to the 32nd, too large for an int. 18446744073709551615 exceeds even a
    // signed 64-bit number and is reported as no whole number. The million brackets must meet a
    // limit on depth before the stack runs out.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"count":"3"})", "count: expected a whole number"},
        {R"({"count":1.5})", "count: expected a whole number"},
        {R"({"count":4294967296})", "count: number out of range"},
        {R"({"time":18446744073709551615})", "time: expected a whole number"},
        {R"({"items":[{},{"price":1e60}]})", "items[1].price: number out of range"},
        {R"({"named":{"a":[]}})", "named.a: expected an object"},
        {"[]", "expected an object"},
        {R"({"code":"a"} x)", "not valid JSON"},
        {"{\"code\":\"\xff\"}", "not valid JSON"},
        {std::string(1'000'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Order>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

TEST(Json, StrictReadingRefusesUnknownKeysAndChangesNothing) {
    Order order;
    const JsonValue typo = JsonValue::Parse(R"({"count":1,"gift":{"prize":1}})");
    EXPECT_THAT([&] { ReadJson(typo, order, Strictness::Strict); },
                ThrowsMessage<JsonError>(HasSubstr("gift.prize: unknown key")));
    // "count" is valid and stands before the bad key, yet it is not taken over: a strict read
    // applies everything or nothing.
    EXPECT_EQ(order.count, 7);
}

TEST(JsonValue, MergesObjectsAndAlwaysWritesValidText) {
    JsonValue value = JsonValue::Parse(R"({"a":{"x":1,"y":2},"b":[1]})");
    // Objects are merged key by key, so "x" survives beside the new "y"; other values are
    // replaced. NaN, which JSON cannot express, becomes null, and the invalid byte becomes U+FFFD.
    value.Merge(JsonValue::Members{{"a", JsonValue::Members{{"y", "\xff"}}}, {"b", std::nan("")}, {"c", true}});
    EXPECT_EQ(value.ToText(), "{\"a\":{\"x\":1,\"y\":\"\uFFFD\"},\"b\":null,\"c\":true}");
    // Looking up an absent key gives null, which can be looked into again.
    EXPECT_TRUE(value["missing"]["deeper"].IsNull());
}

}  // namespace
}  // namespace engine

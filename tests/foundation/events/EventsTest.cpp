#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "foundation/events/GlobalEventListener.h"
#include "foundation/events/MessageCenter.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

using namespace engine::test;

std::string heard;

struct Ear : Behaviour<Ear> {
    static Ear& Named(std::string name) { return Object::Create(std::move(name)).Add<Ear>(); }

    void Hear() {
        heard += object().name;
        if (then) then();
    }
    void HearLouder() const { heard += "!"; }
    void HearFlag(bool flag) { heard += flag ? "1" : "0"; }
    void HearPair(Ref<Ear> ear, const std::string& text) { heard += ear->object().name + text; }
    void HearData(const MessageCenter::EventData& data) { heard += data.CorventToString(1); }

    std::function<void()> then;
};

void HearFreely() {
    heard += "f";
}

template <class... Args>
std::string Raise(const Args&... args) {
    heard.clear();
    GlobalEvent::Dispatcher("e", args...);
    return heard;
}

class Events : public testing::Test {
protected:
    void SubscribeAll() {
        for (Ear* ear : {&a, &b, &c}) GlobalEvent::AddListener("e", ear, &Ear::Hear);
    }

    LogCapture log;
    Ear &a = Ear::Named("a"), &b = Ear::Named("b"), &c = Ear::Named("c");
};

TEST_F(Events, RunEachHandlerOnceInTheOrderOfSubscription) {
    EXPECT_EQ(Raise(), "");
    SubscribeAll();
    SubscribeAll();
    GlobalEvent::AddListener("e", GlobalEvent::GlobalDelegate<>(&a, &Ear::HearLouder));
    GlobalEvent::AddListener("e", HearFreely);
    EXPECT_EQ(Raise(), "abc!f");

    GlobalEvent::RemoveListener("e", &a, &Ear::Hear);
    GlobalEvent::RemoveListener("e", &b, &Ear::HearLouder);
    GlobalEvent::RemoveListener("e", HearFreely);
    GlobalEvent::AddListener("e", &a, &Ear::Hear);
    EXPECT_EQ(Raise(), "bc!a");
    GlobalEvent::RemoveTarget(&a);
    EXPECT_EQ(Raise(), "bc");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Events, ANameHasOneSignatureWhileItHasHandlers) {
    GlobalEvent::AddListener("e", &a, &Ear::HearFlag);
    GlobalEvent::AddListener("e", &b, &Ear::Hear);
    EXPECT_TRUE(log.Contains("Linsten: e Error,You Must linsten Same Signed Function"));
    EXPECT_THROW(GlobalEvent::RemoveListener("e", &a, &Ear::Hear), std::invalid_argument);
    EXPECT_THROW(Raise(), std::invalid_argument);
    EXPECT_THROW(Raise(1), std::invalid_argument);
    EXPECT_EQ(Raise(false), "0");

    GlobalEvent::RemoveListener("e", &a, &Ear::HearFlag);
    GlobalEvent::AddListener("e", &a, &Ear::HearPair);
    EXPECT_EQ(Raise(b.self(), "x"), "bx");
}

TEST_F(Events, ChangesDuringADispatchCountFromTheNextOne) {
    SubscribeAll();
    a.then = [&] {
        GlobalEvent::RemoveListener("e", &a, &Ear::Hear);
        GlobalEvent::RemoveListener("e", &c, &Ear::Hear);
        GlobalEvent::AddListener("e", HearFreely);
    };
    EXPECT_EQ(Raise(), "abc");
    EXPECT_EQ(Raise(), "bf");
}

TEST_F(Events, AHandlersErrorEndsTheDispatch) {
    SubscribeAll();
    b.then = [] { throw std::runtime_error("deaf"); };
    EXPECT_THROW(Raise(), std::runtime_error);
    EXPECT_EQ(heard, "ab");
}

TEST_F(Events, ADestroyedHandlerIsSkippedEvenWithinADispatch) {
    SubscribeAll();
    c.object().Destroy();
    RunFrames();
    a.then = [&] { b.object().DestroyNow(); };
    EXPECT_EQ(Raise(), "a");
}

TEST_F(Events, TheWholeBusCanBeEmptiedOrReplaced) {
    for (const auto empty : {GlobalEvent::RemoveAll, GlobalEvent::Dispose}) {
        SubscribeAll();
        empty();
        EXPECT_EQ(Raise(), "");
    }

    SubscribeAll();
    EventTarget other;
    other.Listen("e", HearFreely);
    GlobalEvent::SetTarget(other);
    EXPECT_EQ(Raise(), "f");
}

TEST_F(Events, AListenerComponentHearsWhileItIsEnabled) {
    auto& listener = b.object().Add<GlobalEventListener>();
    listener.SetEnabled(false);
    listener.EVENT_NAME = "e";
    listener.events.Bind(a, &Ear::Hear);
    listener.SetEnabled(true);
    EXPECT_EQ(Raise(), "a");
    b.object().SetActive(false);
    EXPECT_EQ(Raise(), "");
}

TEST_F(Events, TheMessageCenterKeepsTwoListsAName) {
    auto& center = MessageCenter::Instance();
    center.On("m", {&a, &Ear::Hear});
    center.On("m", {&b, &Ear::Hear});
    center.On("m", {&a, &Ear::HearData});
    center.Emit("m");
    center.Emit("m", {.param1 = 7});
    center.Off("m", {&a, &Ear::HearData});
    center.Emit("m", {.param1 = 8});
    EXPECT_EQ(heard, "ab7");
    EXPECT_TRUE(log.lines().empty());

    center.Remove("m");
    center.Emit("m");
    center.Off("m", {&a, &Ear::Hear});
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"[emit]没有这个定义的事件:m", "[off]没有这个定义的事件:m"}));

    center.On("n", {&a, &Ear::Hear});
    center.On("n", {&a, &Ear::HearData});
    center.Init();
    center.Emit("n");
    center.Emit("n", {.param1 = 9});
    EXPECT_EQ(heard, "ab7");
}

TEST_F(Events, TheMessageCenterTakesOffOneCopyOfAnAction) {
    auto& center = MessageCenter::Instance();
    for (Ear* ear : {&a, &b, &a}) center.On("m", {ear, &Ear::Hear});
    center.Off("m", {&a, &Ear::Hear});
    heard.clear();
    center.Emit("m");
    EXPECT_EQ(heard, "ba");
    center.ClearAll();
}

TEST(EventData, ConvertsItsSlots) {
    MessageCenter::EventData data;
    data.SetData(2.5f, "12", std::string(" True"), 1e12);
    EXPECT_EQ(data.CorventToInt(7), 2);
    EXPECT_EQ(data.CorventToFloat(1), 12);
    EXPECT_EQ(data.CorventToFloat(0), 2.5f);
    EXPECT_EQ(data.CorventToFloat(3), 1e12f);
    EXPECT_EQ(data.CorventToString(1), "12");
    EXPECT_TRUE(data.CorventToBool(2));
    EXPECT_TRUE(data.CorventToBool(3));
    EXPECT_EQ(data.CorventToInt(4), 0);
    EXPECT_THROW(data.CorventToBool(1), std::invalid_argument);
    EXPECT_THROW(data.CorventToInt(2), std::invalid_argument);
    EXPECT_THROW(data.CorventToInt(3), std::invalid_argument);
}

}  // namespace
}  // namespace foundation

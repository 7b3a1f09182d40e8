/*
 * Takes StandInMax and StandInTopOn through loading, showing and closing ads, and checks which
 * events arrive and in what order. Both networks draw on one AdSupply, which holds the outcome and
 * price of the ad units and the screen to show. The fixture notes events and pauses as words in
 * heard, which the tests compare as a whole. It also shows an app-open ad on resuming, so the
 * tests notice an ad that comes up at the wrong moment.
 */
#include <mutex>
#include <thread>

#include <gmock/gmock.h>

#include "engine/Loop.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "standins/OtherThread.h"
#include "standins/ads/StandInMax.h"
#include "standins/ads/StandInTopOn.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Listening.h"

namespace standins {
namespace {

using enum AdFormat;
using engine::test::RunFrames;
using engine::test::RunSeconds;
using testing::ElementsAre;

// Just the named parts, without layout or pictures. screen() looks for the root's name; it finds
// the ad on show and not this template, since the tests expect nothing once an ad is closed.
Object& BareScreen() {
    Object& screen = Object::CreateTemplate("StandInAd");
    for (const char* name : {"txtNetwork", "txtFormat", "txtPrice", "txtStatus"}) screen.AddChild(name).Add<Text>();
    screen.AddChild("track").AddChild("countdown").Add<Image>();
    screen.AddChild("btnClose").Add<Button>();
    return screen;
}

class StandInNetworks : public testing::Test {
protected:
    StandInNetworks() {
        Clock::UseVirtualWallClock(1'767'225'600'000);
        for (const AdFormat format : {Rewarded, Interstitial}) {
            MaxAdEvents& events = max.events(format);
            NoteEach(events.loadFailed, "no fill");
            NoteEach(events.displayFailed, "failed");
            NoteEach(events.displayed, "displayed");
            NoteEach(events.rewardReceived, "reward");
            NoteEach(events.hidden, "hidden");
        }
        // Loaded ahead, so that an app-open ad is at hand whenever the game resumes. Its own
        // events are not noted; it would show in heard by its pause.
        max.Load(AppOpen, "open");
    }
    // Runs before the members go, so the loop shuts down while the networks and listeners still
    // exist.
    ~StandInNetworks() override { Loop::Shutdown(); }

    void Note(std::string what) {
        const std::scoped_lock lock(mutex_);
        heard.push_back(std::move(what));
    }
    template <class Event>
    void NoteEach(Event& event, const char* what) {
        event.Listen([this, what] { Note(what); });
    }

    // The 0.2 seconds leave the load time to answer, and the frame after Show lets its events
    // arrive.
    void ShowByMax(AdFormat format, const std::string& id) {
        max.Load(format, id);
        RunSeconds(0.2);
        max.Show(format, id, {});
        RunFrames();
    }
    static Ref<Object> screen() { return Object::Find("StandInAd"); }
    // Needs an ad on the screen, as it does not check for one.
    static void Close() {
        screen()->Get<StandInAd>()->Close();
        RunFrames(2);
    }

    std::vector<std::string> heard;
    // Declared before the networks, which are built from it.
    std::shared_ptr<AdSupply> supply = std::make_shared<AdSupply>(
        AdSettings{
            {"empty", {.outcome = "no-fill"}}, {"broken", {.outcome = "display-fails"}}, {"odd", {.price = 1003.3}}},
        BareScreen());
    StandInMax max{supply};
    StandInTopOn topOn{supply};
    engine::test::Listening<bool> notePauses{Application::onPause(),
                                             [this](bool paused) { Note(paused ? "pause" : "resume"); }};
    // As the game does.
    engine::test::Listening<bool> showAppOpen{Application::onPause(), [this](bool paused) {
                                                  // Closing any ad resumes the game too, so this runs
                                                  // then as well; the wait after another ad keeps a
                                                  // second one from following at once.
                                                  if (!paused && max.IsReady(AppOpen, "open"))
                                                      max.Show(AppOpen, "open", {});
                                              }};

private:
    std::mutex mutex_;
};

TEST_F(StandInNetworks, OnlyARewardedAdWatchedToItsEndRewards) {
    ShowByMax(Rewarded, "any");
    EXPECT_TRUE(Physics::held);
    // Showing an ad uses it up, even before it is closed.
    EXPECT_FALSE(max.IsReady(Rewarded, "any"));
    RunSeconds(StandInAd::kCountdownSeconds + 0.1);
    Close();
    EXPECT_THAT(heard, ElementsAre("pause", "displayed", "resume", "reward", "hidden"));
    EXPECT_FALSE(Physics::held);
    EXPECT_FALSE(screen());

    // One rewarded ad closed a tenth of a second too early, and an interstitial, which brings no
    // reward even after ten seconds.
    for (const auto& [format, seconds] :
         {std::pair{Rewarded, StandInAd::kCountdownSeconds - 0.1}, {Interstitial, 10}}) {
        heard.clear();
        ShowByMax(format, "any");
        RunSeconds(seconds);
        Close();
        EXPECT_THAT(heard, ElementsAre("pause", "displayed", "resume", "hidden"));
    }
}

TEST_F(StandInNetworks, TheSettingsDecideTheOutcome) {
    max.Load(Rewarded, "empty");
    ShowByMax(Rewarded, "broken");
    // The first fails on loading, the second loads and fails on showing. There is no pause, as no
    // screen came up.
    EXPECT_THAT(heard, ElementsAre("no fill", "failed"));
    EXPECT_FALSE(max.IsReady(Rewarded, "empty"));
    EXPECT_FALSE(max.IsReady(Rewarded, "broken"));
    EXPECT_FALSE(screen());
}

TEST_F(StandInNetworks, MinimisingDuringAnAdNeitherResumesTheGameNorBringsASecondAd) {
    ShowByMax(Interstitial, "any");
    Application::SetPaused(true);
    // Longer than the minute that an app-open ad waits, so one would appear if the return counted
    // as a resume.
    Clock::Skip(600);
    Application::SetPaused(false);
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre("pause", "displayed"));

    // The first ad is still up, so this one fails; the Close below is for the first.
    ShowByMax(Rewarded, "second");
    EXPECT_EQ(heard.back(), "failed");
    Close();
    EXPECT_FALSE(screen());
    EXPECT_FALSE(Application::paused());
}

TEST_F(StandInNetworks, TheAppOpenAdWaitsAMinuteAfterAnyOther) {
    const auto showsAfterAbsence = [](double seconds) {
        Application::SetPaused(true);
        Clock::Skip(seconds);
        Application::SetPaused(false);
        RunFrames();
        return static_cast<bool>(screen());
    };
    ShowByMax(Interstitial, "any");
    Close();
    // The absences add up: 59 seconds are too few, and one more makes the minute. The wait is
    // therefore measured from the last ad, not by how long the player was away.
    EXPECT_FALSE(showsAfterAbsence(59));
    EXPECT_TRUE(showsAfterAbsence(1));
    EXPECT_TRUE(Application::paused());
}

TEST_F(StandInNetworks, TopOnAnswersFromAnotherThreadAndTiesWithMaxAtTheSamePrice) {
    double maxPrice = 0;
    double topOnPrice = 0;
    std::thread::id answeredOn;
    // Revenue is for one impression and the TopOn price for a thousand, hence the factor.
    max.events(Rewarded).loaded.Listen([&](const std::string&, const MaxAdInfo& ad) { maxPrice = ad.revenue * 1000; });
    TopOnAdEvents& events = topOn.events(Rewarded);
    events.sourceFilled.Listen([&](const TopOnAdEvent& event) {
        topOnPrice = event.source.adsource_price;
        answeredOn = std::this_thread::get_id();
    });
    NoteEach(events.videoStarted, "started");
    NoteEach(events.reward, "reward");
    NoteEach(events.closed, "closed");

    max.Load(Rewarded, "odd");
    topOn.Load(Rewarded, "odd", {});
    RunSeconds(0.2);
    topOn.Show(Rewarded, "odd");
    RunSeconds(StandInAd::kCountdownSeconds + 0.1);
    // Lets "started" be noted before Close brings "resume"; the second call does the same for the
    // reward and the closing before heard is read.
    OtherThread::CatchUp();
    Close();
    OtherThread::CatchUp();

    EXPECT_THAT(heard, ElementsAre("pause", "started", "resume", "reward", "closed"));
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_NEAR(topOnPrice, 1003.3, 1e-9);
    // Equal to the last bit, not just near: a rounding difference would make one network win what
    // should be a tie.
    EXPECT_EQ(topOnPrice, maxPrice);
}

}  // namespace
}  // namespace standins

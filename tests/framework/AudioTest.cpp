#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/Preferences.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioSourceCtrl.h"
#include "framework/audio/VibrationController.h"
#include "framework/windows/UIManager.h"
#include "platform/Device.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Listening.h"

namespace framework {
namespace {

using namespace engine::test;
using testing::ElementsAre;

class Sound : public testing::Test {
protected:
    // The instance is fetched anew on each call, so a test may destroy the manager and go on with
    // its successor.
    static AudioManager& audio() { return AudioManager::Instance(); }
    static SoundSource& music() { return *audio().curAudioBGM; }

    std::vector<std::string> heard;
    // Declared after the list it writes to, so it is destroyed first and cannot reach a list that
    // is already gone.
    Listening<std::string_view> listening{SoundSource::onPlayed(),
                                          [this](std::string_view name) { heard.emplace_back(name); }};
};

TEST_F(Sound, EverySoundThatTheGameNamesIsShipped) {
    using E = E_AudioType;
    for (const char* name :
         {E::Click,         E::ColliderWall,   E::ColliderBall,   E::Drop,          E::Eliminate_0,   E::Eliminate_1,
          E::Prop_coinBall, E::Prop_eliminate, E::Prop_vibrate,   E::Prop_rainball, E::Prop_bombball, E::Combo_1,
          E::Combo_2,       E::Combo_3,        E::Combo_4,        E::Combo_5,       E::Combo_6,       E::Combo_7,
          E::Combo_8,       "openBox",         "Congratulations", "level_win",      "CoinFly",        "MoneyFly"}) {
        // Clearing first means that each name must cause exactly one sound of its own.
        heard.clear();
        audio().Play(name);
        EXPECT_THAT(heard, ElementsAre(name));
    }
}

TEST_F(Sound, AMissingEffectIsOnlyAWarningAndTheSwitchSilencesEverything) {
    const LogCapture log;
    audio().Play("nothing");
    EXPECT_THAT(log.lines(), ElementsAre("Audio Loaded Failed:nothing"));

    audio().DelayPlay(1, "drop");
    audio().SetSoundOpen(false);
    // With the switch off the missing effect is not even looked up, so the log still has one line
    // at the end.
    audio().Play("nothing");
    audio().PlayAtPoint("drop", {1, 0, 0});
    RunSeconds(1.1);
    // A delayed sound needs the switch both when it is requested and when it is due. The earlier
    // "drop" was requested with the switch on but came due with it off; this one is the reverse.
    // Neither is heard, and only "button" meets both conditions.
    audio().DelayPlay(1, "drop");
    audio().SetSoundOpen(true);
    audio().DelayPlayAtPoint(1, "button", {1, 0, 0});
    RunSeconds(1.1);
    EXPECT_THAT(heard, ElementsAre("button"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(Sound, AnEffectPlayedOnlyOnceWaitsOutItsLength) {
    const float length = SoundClip::Load("audio/se/CoinFly")->length();
    audio().Play("CoinFly", 1, true);
    RunSeconds(length - 0.1);
    // Refused, because the first exclusive play still has 0.1 seconds to run. The ordinary play
    // that follows ignores this and is heard.
    audio().Play("CoinFly", 1, true);
    EXPECT_EQ(heard.size(), 1u);
    audio().Play("CoinFly", 1, false);
    RunSeconds(0.2);
    // The wait is measured from the first exclusive play, which ended 0.1 seconds ago. The
    // ordinary play in between is still sounding but does not extend it.
    audio().Play("CoinFly", 1, true);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(Sound, TheSwitchesStartOnAndAreStored) {
    EXPECT_TRUE(audio().canPlaySound && audio().canPlayMusic && audio().canPlayerShake);
    // Reading the defaults must not write them, so the store stays empty until a switch is set.
    EXPECT_TRUE(Preferences::all().empty());

    audio().SetSoundOpen(false);
    audio().SetMusicOpen(true);
    audio().SetShakeOpen(false);
    EXPECT_EQ(Preferences::all(),
              (Preferences::Values{{"_can_play_sound", 0}, {"_can_play_music", 1}, {"_can_play_shake", 0}}));

    // The next call of audio() creates a new manager, which has to take its switches from the
    // store.
    audio().object().DestroyNow();
    EXPECT_TRUE(!audio().canPlaySound && audio().canPlayMusic && !audio().canPlayerShake);
}

TEST_F(Sound, MusicThatIsSwitchedOffRunsMutedAndComesBackWhereItIs) {
    // Stored before the first use of the manager, which reads the switch when it is created.
    Preferences::SetInt("_can_play_music", 0);
    audio().PlayBGM(E_AudioType::BGM, 0.7f);
    audio().PauseBGM();
    audio().RemuseBGM();
    // Resuming has no effect while the switch is off, so the music still counts as paused.
    EXPECT_TRUE(music().playing() && music().mute() && audio().IsPauseBGM());

    audio().SetMusicOpen(true);
    EXPECT_FALSE(music().mute());
    EXPECT_EQ(music().volume(), 0.7f);
    // A single entry proves that switching on only removed the mute and did not start the track
    // again.
    EXPECT_THAT(heard, ElementsAre("game"));
}

TEST_F(Sound, MusicStartedWhilePausedStaysMutedUntilItIsResumed) {
    audio().PauseBGM();
    audio().PlayBGM(E_AudioType::BGM, 0.7f);
    EXPECT_TRUE(music().playing() && music().mute());
    audio().RemuseBGM();
    EXPECT_FALSE(music().mute() || audio().IsPauseBGM());
}

TEST_F(Sound, AClipAsMusicNeedsTheSwitchAndStopAllEndsEverything) {
    const SoundClipPtr track = SoundClip::Load("audio/bgm/game");
    for (const bool open : {false, true}) {
        audio().SetMusicOpen(open);
        // Music given as a clip does not start at all while the switch is off, whereas music given
        // by name runs muted.
        audio().PlayBGM(track);
        EXPECT_EQ(music().playing(), open);
    }
    audio().Play("drop");
    EXPECT_TRUE(audio().IsPlayingSE());
    audio().StopAll();
    EXPECT_FALSE(audio().IsPlayingSE() || music().playing());
}

TEST_F(Sound, AFadeOutStopsItsOwnTrackButNotTheNext) {
    audio().PlayBGM("game");
    audio().StopBGM(true, 1);
    RunSeconds(0.5);
    // The new track starts halfway through the fade. The fade would have ended 0.5 seconds later,
    // so the checks after 2 seconds show that it neither stopped this track nor lowered its
    // volume.
    audio().PlayBGM("game", 0.7f, true, 1);
    RunSeconds(2);
    EXPECT_TRUE(music().playing());
    EXPECT_EQ(music().volume(), 0.7f);

    audio().StopBGM(true, 1);
    RunSeconds(1.1);
    EXPECT_FALSE(music().playing());
    // A fade that is left to finish also clears the name of the current track.
    EXPECT_EQ(audio().curMusicName, "");
}

TEST_F(Sound, PausingTheAppMutesTheMusicOnlyUnderExactlyOneDialog) {
    audio().PlayBGM("game");
    const auto mutedByPause = [] {
        Application::SetPaused(true);
        const bool muted = music().mute();
        Application::SetPaused(false);
        EXPECT_FALSE(music().mute());
        return muted;
    };
    EXPECT_FALSE(mutedByPause()) << "with no window manager";

    Object& root = Object::Create("Windows").Add<UIManager>().object();
    // The number of windows under the root decides: with one there is no mute, with two, a window
    // and one dialog over it, the music is muted, and with three it is not.
    for (const bool expected : {false, true, false}) {
        root.AddChild("window");
        EXPECT_EQ(mutedByPause(), expected);
    }
    EXPECT_THAT(Errors::caught(), testing::IsEmpty());
}

TEST_F(Sound, AControlledSourceVariesItsPitchAndFollowsTheSwitch) {
    Object& object = Object::Create("emitter");
    auto& source = object.Add<SoundSource>();
    auto& control = object.Add<AudioSourceCtrl>();
    control.clips = {SoundClip::Load("audio/se/drop")};
    control.randomPitch = 0.2f;
    control.Play();
    control.Play();
    // The second Play is ignored because the first sound is still playing; multiPlay lifts that
    // limit further down.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_NE(source.pitch(), 1);
    EXPECT_NEAR(source.pitch(), 1, 0.2);
    control.multiPlay = true;
    control.Play();
    EXPECT_EQ(heard.size(), 2u);
    control.Stop();
    EXPECT_FALSE(source.playing());

    audio().SetSoundOpen(false);
    EXPECT_TRUE(source.mute());
    // While inactive the object misses the change of the switch, so it has to read the switch
    // again when it is activated.
    object.SetActive(false);
    audio().SetSoundOpen(true);
    object.SetActive(true);
    EXPECT_FALSE(source.mute()) << "the switch changed while it was hidden";
}

// Records each request instead of moving a real motor, so tests can compare the calls and their
// order.
struct Motor : Haptics {
    void Vibrate(int milliseconds, int amplitude) override { pulses.emplace_back(milliseconds, amplitude); }
    void Play(HapticTypes type) override { types.push_back(type); }
    void Release() override { released = true; }

    bool released = false;
    std::vector<std::pair<int, int>> pulses;
    std::vector<HapticTypes> types;
};

struct NamedDevice : Device {
    std::string Model() override { return model; }
    std::string model;
};

TEST(Vibration, TheFirstLaunchJudgesTheDevicesMotor) {
    auto& device = Device::Install<NamedDevice>();
    // An empty or unfamiliar model counts as able, and an iPhone is judged by the number after its
    // name. An iPhone without a number and an iPad are refused.
    const std::pair<const char*, bool> cases[] = {{"", true},           {"Pocket 5", true}, {"iPhone10,3", true},
                                                  {"iPhone8,1", false}, {"iPhone", false},  {"iPad13,1", false}};
    for (const auto& [model, supported] : cases) {
        device.model = model;
        EXPECT_EQ(VibrationController::IsSupportLightVibrate(), supported) << model;
    }
    // The controller is created only now, while the device still carries the last model in the
    // table, the iPad, so its first choice is off and is stored as 0. The fallback of -1 would
    // reveal a value that was never written.
    EXPECT_FALSE(VibrationController::Instance().canVibrate);
    EXPECT_EQ(Preferences::GetInt("_ctrl_vibrate", -1), 0);
}

TEST(Vibration, ALaterLaunchKeepsTheStoredChoice) {
    Device::Install<NamedDevice>().model = "iPhone8,1";
    Preferences::SetInt("_ctrl_vibrate", 1);
    // This model would be refused on a first launch, so the stored 1 must have taken precedence.
    EXPECT_TRUE(VibrationController::Instance().canVibrate);
    EXPECT_EQ(Preferences::GetInt("_ctrl_vibrate", -1), 1);
}

TEST(Vibration, NeedsBothSwitches) {
    const auto& motor = Haptics::Install<Motor>();
    auto& vibration = VibrationController::Instance();
    for (const auto& [own, players] : {std::pair(true, false), {false, true}, {true, true}}) {
        vibration.SetVibrate(own);
        AudioManager::Instance().SetShakeOpen(players);
        vibration.Impact();
        vibration.Haptic(HapticTypes::Warning);
    }
    // Of the three rounds only the last has both switches on, which leaves one pulse and one
    // haptic.
    EXPECT_THAT(motor.pulses, ElementsAre(std::pair(20, 40)));
    EXPECT_THAT(motor.types, ElementsAre(HapticTypes::Warning));

    vibration.object().DestroyNow();
    // Destroying the controller must also release the motor.
    EXPECT_TRUE(motor.released);
}

TEST(Vibration, DelayedAndSustainedImpactsComeOnTime) {
    const auto& motor = Haptics::Install<Motor>();
    auto& vibration = VibrationController::Instance();
    // Pulses come every 0.25 seconds for 1 second, after a wait of 0.5, so they fall at 0.75, 1.0,
    // 1.25 and 1.5 seconds.
    vibration.ImpactSustain(0.25f, 1, 0.5f);
    // An interval of zero adds no pulses and must not loop forever.
    vibration.ImpactSustain(0, 1, 0);
    vibration.DelayImpact(3);
    // The checks fall at 0.7, 0.8, 2.8 and 3.1 seconds. The fifth pulse is the single delayed one,
    // due at 3 seconds.
    for (const auto& [seconds, pulses] : {std::pair(0.7, 0u), {0.1, 1u}, {2.0, 4u}, {0.3, 5u}}) {
        RunSeconds(seconds);
        EXPECT_EQ(motor.pulses.size(), pulses);
    }
}

}  // namespace
}  // namespace framework

/*
 * Sounds are tested at two levels. The source tests advance game time frame by frame and ask a
 * source whether it is playing, with clips that are given just a name and a length. The speaker
 * tests open a real output of the sound library, once redirected to a file whose samples are
 * counted in real time, and once with a driver that does not exist.
 */
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/SoundSource.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/store/TempFolder.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Listening.h"
#include "tests/engine/support/Pictures.h"

namespace engine::test {
namespace {

SoundClipPtr Lasts(float seconds, std::string name = "tone") {
    return std::make_shared<SoundClip>(std::move(name), "", seconds);
}

SoundSource& NewSource() {
    return Object::Create("source").Add<SoundSource>();
}

TEST(SoundClip, LoadsOnceAndRefusesWhatIsNoSound) {
    const SoundClipPtr music = SoundClip::Load("audio/bgm/game");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->name(), "game");
    EXPECT_FLOAT_EQ(music->length(), 60);
    // Comparing the pointers shows that a second load hands out the same clip.
    EXPECT_EQ(SoundClip::Load("audio/bgm/game"), music);

    const AssetFolder folder;
    std::ofstream(folder.path() / "prose.ogg") << "This is not a sound.";
    // The first 200 bytes of a real clip: a file that begins as a sound and then breaks off is
    // refused like one that never was a sound.
    std::ofstream(folder.path() / "cut.ogg") << music->encoded().substr(0, 200);
    for (const char* path : {"missing", "prose", "cut"}) EXPECT_FALSE(SoundClip::Load(path)) << path;
}

TEST(SoundSource, PlaysForItsClipsLengthByTheClock) {
    std::vector<std::string> heard;
    const Listening listening(SoundSource::onPlayed(), [&](std::string_view name) { heard.emplace_back(name); });
    SoundSource& source = NewSource();
    source.clip = Lasts(1, "main");
    // Pitch shortens everything the source plays: the clip of 1 s ends after 0.5 s and the shot of
    // 2 s after 1 s. Hence it is still playing at 0.9 s and done at 1.1 s. The null shot is passed
    // over and announces no name.
    source.SetPitch(2);
    source.Play();
    source.PlayOneShot(Lasts(2, "shot"));
    source.PlayOneShot(nullptr);

    RunSeconds(0.9);
    EXPECT_TRUE(source.playing());
    RunSeconds(0.2);
    EXPECT_FALSE(source.playing());
    EXPECT_THAT(heard, testing::ElementsAre("main", "shot"));
}

TEST(SoundSource, WaitsWhileItOrTheApplicationIsPaused) {
    SoundSource& source = NewSource();
    source.PlayOneShot(Lasts(1));
    source.Pause();
    RunSeconds(2);
    EXPECT_FALSE(source.playing());

    // Four seconds go by in the two pauses without using up the clip of one second: 0.9 s after
    // the second pause it still has 0.1 s left.
    source.Resume();
    Application::SetPaused(true);
    RunSeconds(2);
    Application::SetPaused(false);
    RunSeconds(0.9);
    EXPECT_TRUE(source.playing());
}

TEST(SoundSource, LoopsUntilDisabledAndStartsAgainWhenEnabled) {
    SoundSource& source = NewSource();
    source.clip = Lasts(0.5f);
    source.SetLoop(true);
    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.playing());

    source.SetEnabled(false);
    // A one-shot does not make a disabled source play. What is heard after enabling is the loop,
    // begun again without another `Play`.
    source.PlayOneShot(Lasts(1));
    EXPECT_FALSE(source.playing());
    source.SetEnabled(true);
    EXPECT_TRUE(source.playing());
}

TEST(SoundSource, APositionedSoundLeavesNoObjectBehind) {
    // The sound is carried by an object made for it, which is there at 0.4 s and gone at 0.6 s.
    // Comparing with the earlier count keeps other objects out of the sum.
    const int before = Object::count();
    SoundSource::PlayAtPoint(Lasts(0.5f), {1, 2, 0});
    RunSeconds(0.4);
    EXPECT_EQ(Object::count(), before + 1);
    RunSeconds(0.2);
    EXPECT_EQ(Object::count(), before);
}

/// Points the sound library at a file, which then takes the place of the sound card.
class Recording {
public:
    Recording() {
        const auto settings = folder_.path() / "settings";
        // Samples are 16-bit, as `CountAudible` reads them. Dither is off because it would add
        // faint noise to silence, and silence is told by samples of exactly zero.
        std::ofstream(settings) << "drivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile=" << file().string();
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        // This variable takes precedence over the `drivers` line of the settings, and the test
        // without a device sets it.
        unsetenv("ALSOFT_DRIVERS");
    }

    /// Waits for the device, which runs in real time, to have played this many samples that are not silence.
    bool AwaitAudible(long wanted) const {
        // Gives up after 1000 pauses of 20 ms, about 20 seconds, so that a silent device fails the
        // test and does not hang it.
        for (int tries = 0; tries < 1000; ++tries) {
            if (CountAudible() >= wanted) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

private:
    std::filesystem::path file() const { return folder_.path() / "heard.wav"; }

    long CountAudible() const {
        // The file is read anew from its start while the device may still be writing it. If it
        // does not exist yet, the first read fails and the count is 0.
        std::ifstream in(file(), std::ios::binary);
        long count = 0;
        for (std::int16_t sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) count += sample != 0;
        return count;
    }

    TempFolder folder_;
};

TEST(Speaker, StreamsALoopPastItsEndAndGoesOnAfterAPause) {
    // Two channels of 44,100 samples each, so one second of stereo sound, or 88,200 samples.
    constexpr long kSamplesPerSecond = 2 * 44100;
    // Must come before the speaker: the settings have to be in place when the device is opened,
    // and the folder is then removed only after the speaker has gone.
    const Recording recording;
    const Speaker speaker;
    SoundSource& source = NewSource();
    source.clip = SoundClip::Load("audio/se/button");
    source.SetLoop(true);
    // No frame is run from here on. The sound has to keep flowing while this thread sleeps in
    // `AwaitAudible`.
    source.Play();
    Application::SetPaused(true);
    Application::SetPaused(false);

    EXPECT_TRUE(recording.AwaitAudible(kSamplesPerSecond));
}

TEST(Speaker, IsSilentWithoutADevice) {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const Speaker speaker;
    SoundSource& source = NewSource();
    source.PlayOneShot(SoundClip::Load("audio/se/drop"));
    source.SetVolume(0.5f);
    Application::SetPaused(true);
    // Without a device the calls above must still work, and the source keeps its state. A pause of
    // the application leaves `playing` true, whereas a pause of the source itself makes it false.
    EXPECT_TRUE(source.playing());
}

}  // namespace
}  // namespace engine::test

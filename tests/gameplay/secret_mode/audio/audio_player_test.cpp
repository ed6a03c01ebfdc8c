/*
 * Judges street sounds by what is heard: the platform renders its mix to a loopback output and the
 * tests measure its power. The fixture prepares the audio environment and a listener, a test adds
 * a player if it wants one, and sounds are requested through the static GlobalAudioPlayer calls.
 * Measuring also moves time on, so each Loudness call counts towards the intervals under test.
 */
#include "gameplay/secret_mode/audio/audio_player.h"

#include <cstdlib>

#include "gameplay/secret_mode/flow/level_init.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;

constexpr float Audible = 0.005f;
constexpr float Silence = 1e-5f;

class StreetSound : public PlatformTest {
protected:
    StreetSound() {
        // No sound card, on any machine. OpenAL reads these once, at its first use.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        Restart({.audio = AudioOutput::Loopback});
        AddObject("Ears").Add<AudioListener>();
    }

    // How loud the next quarter of a second is.
    float Loudness() {
        // The step gives a sound just asked for a frame to start in, and the first TakeMix
        // discards what was mixed earlier, so an old sound cannot count.
        Step();
        audio_system::TakeMix();
        Wait(0.25s);
        const std::vector<Vec2> mix = audio_system::TakeMix();
        // Root mean square over the frames, both channels together: one frame of (0.3, 0.4) gives
        // 0.5. An empty mix divides by 1 and comes out as 0.
        float power = 0;
        for (Vec2 frame : mix) power += Dot(frame, frame);
        return std::sqrt(power / static_cast<float>(std::max<size_t>(mix.size(), 1)));
    }

    AudioPlayer& AddPlayer() {
        return AddObject("AudioPlayer",
                         [](Object& object) {
                             auto& player = object.Add<AudioPlayer>();
                             player.AudioList = {
                                 {.name = "Punch", .MinTimeBetweenCall = 2, .clip = {"click"}},
                                 {.name = "Music", .volume = 0.5f, .loop = true, .clip = {"coin"}}};
                         })
            .Get<AudioPlayer>()
            .
            operator*();
    }
};

TEST_F(StreetSound, ASoundCalledAgainTooSoonIsDropped) {
    AddPlayer();
    GlobalAudioPlayer::PlaySFX("Punch");
    EXPECT_GT(Loudness(), Audible);
    Wait(0.5s);
    GlobalAudioPlayer::PlaySFXAtPosition("Punch", {0, 0, 5});
    EXPECT_LT(Loudness(), Audible) << "within its least time between calls";
    // This third call comes about 2.2 s after the first but only about 1.5 s after the refused
    // one, so a refused call must not start the 2 s again.
    Wait(1.2s);
    GlobalAudioPlayer::PlaySFXAtPosition("Punch", {0, 0, 5});
    EXPECT_GT(Loudness(), Audible);
    // An unknown name is silence, and no fault.
    Wait(0.5s);
    GlobalAudioPlayer::PlaySFX("Nothing");
    EXPECT_LT(Loudness(), Audible);
}

TEST_F(StreetSound, MusicLoopsAtTheModesMusicVolume) {
    // The settings go in first, because the player is expected to hold their volumes as soon as it
    // is added.
    secret_mode::Resources::SetGameSettings({.MusicVolume = 0.4f, .SFXVolume = 0.6f});
    AudioPlayer& player = AddPlayer();
    EXPECT_FLOAT_EQ(player.sfxVolume, 0.6f);
    GlobalAudioPlayer::PlayMusic("Music");
    Wait(3s);
    EXPECT_TRUE(player.source->IsPlaying());
    EXPECT_TRUE(player.source->Loop);
    EXPECT_FLOAT_EQ(player.source->Volume, 0.5f * 0.4f);
    EXPECT_GT(Loudness(), Silence) << "still heard, long after one play of its clip";
}

TEST_F(StreetSound, WithoutAPlayerNothingSounds) {
    GlobalAudioPlayer::PlaySFX("Punch");
    GlobalAudioPlayer::PlayMusic("Music");
    EXPECT_LT(Loudness(), Silence);
}

}  // namespace

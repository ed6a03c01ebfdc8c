/*
 * Plays clips through the loopback output and judges them by the samples that come back. Hear()
 * turns a stretch of the mix into one level for each ear, which the tests compare with the two
 * thresholds or with each other. Play times and warnings are checked as well, also with silent
 * output and with a device that cannot be opened.
 */
#include <cstdlib>
#include <ranges>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/output/mixer.h"
#include "platform/audio/wave_file.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Audible = 0.005f;
constexpr float Silence = 1e-5f;

class Sound : public PlatformTest {
protected:
    Sound() {
        // No sound card, on any machine. OpenAL reads these once, at its first use.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        // Comes after the variables, so that they are in place if this restart is the first use of
        // OpenAL.
        Restart({.audio = AudioOutput::Loopback});
    }

    static AudioSource& AddSource(AudioClip clip) { return AddObject("Source").Add<AudioSource>(clip); }

    // The level of each ear, once the last change has faded in.
    Vec2 Hear(std::chrono::duration<double> time = 0.3s) {
        Step(2);
        // Throws away what was mixed before and during the fade, so that only the wait below is
        // measured.
        audio_system::TakeMix();
        Wait(time);
        const std::vector<Vec2> mix = audio_system::TakeMix();
        Vec2 power;
        for (Vec2 frame : mix) power += frame * frame;
        // The root of the mean square, taken for each ear by itself. The wait has to be long
        // enough to mix some frames, because an empty mix would divide by zero.
        return glm::sqrt(power / static_cast<float>(mix.size()));
    }
    float Loudness() { return Length(Hear()); }

    Vec2 HearAlertAt(Vec3 point) {
        Audio::PlayAt("alert", point, 1, {5, 50});
        return Hear(2s);
    }
};

TEST_F(Sound, APlacedSoundComesFromItsSideOfTheListenerAndFadesWithDistance) {
    // The newer listener is the one that hears. This one takes over when the other is hidden,
    // which the last lines show with a sound at 500.
    AddObject("Old ears").SetPosition({500, 0, 0}).Add<AudioListener>();
    Object& ears = AddObject("Ears");
    ears.Add<AudioListener>();
    const Vec2 right = HearAlertAt({4, 0, 0});
    EXPECT_GT(right.y, Audible);
    EXPECT_GT(right.y, 3 * right.x);

    // Turned a quarter to the right, the listener faces +x, so a sound at +z is now on its left.
    ears.SetWorldEuler({0, 90, 0});
    const Vec2 left = HearAlertAt({0, 0, 4});
    EXPECT_GT(left.x, 3 * left.y);

    const float near = Length(HearAlertAt({5, 0, 0}));
    // Twice the distance gives half the level, and at 50, the second number of the pair given to
    // PlayAt(), nothing is left.
    EXPECT_NEAR(Length(HearAlertAt({10, 0, 0})) / near, 0.5f, 0.05f);
    EXPECT_LT(Length(HearAlertAt({50, 0, 0})), Silence);

    ears.Hide();
    EXPECT_GT(Length(HearAlertAt({500, 0, 0})), Audible);
}

TEST_F(Sound, EveryWayToSilenceASourceWorksAndCanBeUndone) {
    AudioSource& source = AddSource("alert").LoopWhileEnabled();
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"mute", [&](bool on) { source.Mute = on; }},
        {"volume", [&](bool on) { source.Volume = on ? 0 : 1; }},
        {"hide", [&](bool on) { source.SetActive(!on); }},
        {"disable", [&](bool on) { source.SetEnabled(!on); }},
        {"stop", [&](bool on) { on ? source.Stop() : source.Play(); }},
        {"pause", [&](bool on) { on ? source.Pause() : source.Resume(); }},
        {"far away",
         [&](bool on) {
             source.Self().SetPosition({0, 0, on ? 900 : 0});
         }},
        {"listener volume", [](bool on) { Audio::SetVolume(on ? 0 : 1); }},
        {"pause all", [](bool on) { Audio::SetPaused(on); }},
        {"minimise", [&](bool on) { runtime->SetPaused(on); }},
    };
    // Gives the source a place in the world, without which moving it to 900 would not have to
    // silence it.
    source.Placed = Earshot();
    for (const auto& [name, silence] : ways) {
        // The one-shot sounds along with the loop, so each way has to silence both.
        source.PlayOneShot("explosion");
        silence(true);
        EXPECT_LT(Loudness(), Silence) << name;
        silence(false);
        EXPECT_GT(Length(Hear(1s)), Audible) << name;
    }

    Audio::SetVolume(0);
    // The listener's volume is still 0 here, so whatever is heard has got past it.
    source.IgnoreListenerVolume = true;
    EXPECT_GT(Length(Hear(1s)), Audible);
}

TEST_F(Sound, ASourcePlaysForTheSameFramesHeardOrNotAtAnyTimeScale) {
    // Restarts with the given output and notes the play time at each frame until the clip ends.
    // Equal lists therefore mean the same number of frames and the same time in each.
    const auto timeline = [&](AudioOutput output, float timeScale) {
        Restart({.audio = output});
        Time::SetScale(timeScale);
        AudioSource& source = AddSource("explosion");
        source.Pitch = 2;
        source.Play();
        std::vector<float> times;
        for (; source.IsPlaying(); Step()) times.push_back(source.PlayTime());
        return times;
    };
    const std::vector<float> silent = timeline(AudioOutput::Silent, 1);
    // At pitch 2 a clip lasts half its length: 3 seconds of sound would take 1.5 seconds of
    // frames.
    EXPECT_NEAR(silent.size(), AudioClip("explosion").Length() / 2 * FramesPerSecond, 2);
    // Scale 0 stops the game's clock, and the sound has to run on regardless.
    EXPECT_EQ(timeline(AudioOutput::Loopback, 0), silent);
    EXPECT_THAT(Warnings(), testing::IsEmpty());

    // The constructor left no device to open, so this run has to fall back with one warning.
    // Counting the lines of stderr shows that nothing else was printed beside it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(timeline(AudioOutput::Device, 1), silent);
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("no audio device")));
}

TEST_F(Sound, AOneShotKeepsItsPitchAndOutlastsAChangeOfClip) {
    AudioSource& source = AddSource("alert").LoopWhileEnabled();
    source.Pitch = 2;
    source.PlayOneShot("explosion");
    source.Pitch = 1;
    source.Clip = {};
    // The two waits end a tenth of a second before and after the end at pitch 2. Had the one-shot
    // followed the later pitch of 1, it would still be playing after the second.
    Wait(1s * (AudioClip("explosion").Length() / 2 - 0.1));
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, WithTooManySoundsTheFaintestGoWithoutAVoice) {
    const auto crowd = [](float x, float volume) {
        for (size_t i = 0; i < audio::Mixer::VoiceCount; ++i) Audio::PlayAt("explosion", {x, 0, 0}, volume);
    };
    // The fainter crowd comes first and is large enough to take every voice, so the louder one is
    // heard on the right only if it can take voices over.
    crowd(-1, 0.01f);
    Step();
    crowd(1, 0.02f);
    const Vec2 heard = Hear();
    EXPECT_GT(heard.y, 5 * heard.x);
}

TEST_F(Sound, MusicStreamsWithoutAGapAcrossItsLoop) {
    AudioSource& music = AddSource("music_city").LoopWhileEnabled();
    const WaveFile& file = music.Clip.File();
    music.Volume = 0.5f;
    // Starts two to three seconds before the end, so that the wait crosses the loop. A clip of
    // 60.4 seconds would start at 58, play 2.4 to its end and stand at 4.6, which is 5 - 0.4.
    music.SetPlayTime(std::floor(music.Clip.Length()) - 2);
    const int first = static_cast<int>(music.PlayTime()) * audio_system::MixRate;
    Wait(7s);
    EXPECT_NEAR(music.PlayTime(), 5 - std::fmod(music.Clip.Length(), 1), 0.05f);

    const std::vector<int16_t> samples = file.ReadAll();
    const std::vector<Vec2> mix = audio_system::TakeMix();
    // OpenAL's limiter may look ahead, which delays the whole mix a little.
    const auto worstError = [&](int delay) {
        float worst = 0;
        // Skips the first tenth of a second, where the sound fades in, and gives up on a delay at
        // the first error that could be heard.
        for (size_t i = audio_system::MixRate / 10; i < mix.size() && worst < Audible; ++i) {
            // The remainder wraps past the end of the file to its start. Left and right alternate
            // in the samples, so frame 100 is at 200 and 201.
            const size_t at = (first + i - delay) % file.Frames() * 2;
            // The file is scaled by the 0.5 set as the music's volume, to match the mix.
            worst =
                std::max(worst, Distance(mix[i], Vec2(samples[at], samples[at + 1]) * (0.5f / INT16_MAX)));
        }
        return worst;
    };
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, 256),
                                    [&](int delay) { return worstError(delay) < Audible; }));
}

TEST_F(Sound, EveryBakedClipIsAudibleAndUnclipped) {
    for (AudioClip clip : AudioClip::All()) {
        const auto [lowest, highest] = std::ranges::minmax(clip.File().ReadAll());
        // The minus works on an int, so the lowest sample, -32768, does not overflow.
        const float peak = std::max<float>(-lowest, highest) / INT16_MAX;
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(Audible), testing::Lt(0.9f))) << clip.Name();
    }
    EXPECT_THAT(AudioClip("welcome").Caption(), HasSubstr("Lirra"));
}

TEST_F(Sound, AnUnknownClipIsAnErrorAndPlaysNothing) {
    AudioSource& source = AddSource("clack");
    // Expected before Play(), so it is naming the clip that raises the error.
    ExpectOneError("clack");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace

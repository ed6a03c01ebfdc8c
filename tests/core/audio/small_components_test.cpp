/*
 * Drives the small audio components frame by frame and checks what they do to sources and to the
 * listener's volume. Sources come from AddSource, and SecondsLeftOf runs the clock until a source
 * falls silent, which turns a clip's audible length into a number. The tests cover turning other
 * sources down and up again, sparing some from silence, the sound switch, lines spoken in turn,
 * and footsteps.
 */
#include "core/audio/character_sounds.h"
#include "core/audio/muting.h"
#include "core/audio/random_voice_overs_player.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "support/widget_test.h"

namespace {

class SoundComponents : public WidgetTest {
protected:
    static AudioSource& AddSource() { return AddObject("Source").Add<AudioSource>("music_city"); }

    // Runs frames until it falls silent.
    float SecondsLeftOf(const AudioSource& source) {
        // Counts whole frames, so the result is exact only to a frame. The source has to stop by
        // itself; one that looped would keep this running for ever.
        float frames = 0;
        for (; source.IsPlaying(); ++frames) Step();
        return frames / FramesPerSecond;
    }
};

TEST_F(SoundComponents, LoadingMusicPlaysAloneAndThenTurnsUpWhatIsStillThere) {
    AudioSource &quiet = AddSource(), &hidden = AddSource(), &doomed = AddSource(), &own = AddSource();
    quiet.Volume = 0.3f;
    // Adding the component silences the other sources at once, before a frame has run, and leaves
    // the one beside it at full volume.
    own.Self().Add<LoadingMusic>();
    EXPECT_EQ(quiet.Volume, 0);
    EXPECT_EQ(own.Volume, 1);
    EXPECT_TRUE(own.IsPlaying());

    hidden.Hide();
    Destroy(doomed.Self());
    Step();
    // Hiding the music is what restores the others. By now one is hidden and one destroyed: the
    // hidden one stays at 0, and the destroyed one must not be touched.
    own.Hide();
    EXPECT_EQ(quiet.Volume, 1);
    EXPECT_EQ(hidden.Volume, 0);
}

TEST_F(SoundComponents, AnOverrideSilencesAllButTheSourcesThatAreSpared) {
    AudioSource &always = AddSource(), &forNow = AddSource();
    Component* const components[] = {&always.Self().Add<MasterSound>(),
                                     &forNow.Self().Add<ignoreAudioPlayer>(),
                                     &AddObject("Override").Add<BgScoreOverride>()};
    // First all three components are on, then all off, so the second round shows which effects are
    // undone.
    for (const bool on : {true, false}) {
        for (Component* component : components) component->SetEnabled(on);
        EXPECT_EQ(Audio::Volume(), on ? 0 : 1);
        // MasterSound leaves its mark even when disabled, whereas ignoreAudioPlayer takes its own
        // back.
        EXPECT_TRUE(always.IgnoreListenerVolume);
        EXPECT_EQ(forNow.IgnoreListenerVolume, on);
    }
}

TEST_F(SoundComponents, TheSoundSwitchSaysWhatItDid) {
    auto& sound = screen.Add<MusicOnOf>();
    sound.soundText = AddWidget(screen, "Text").Add<Text>();
    sound.OnImage = screen.AddChild("On");
    sound.OffImage = screen.AddChild("Off");
    sound.OnColor = {0, 1, 0};
    sound.MutedColor = {1, 0, 0};
    for (const bool on : {false, true}) {
        sound.MuteAudio(on);
        EXPECT_EQ(Audio::Volume(), on ? 1 : 0);
        EXPECT_EQ(sound.soundText->GetText(), on ? "Sound On" : "Muted");
        EXPECT_EQ(sound.soundText->GetColor(), on ? sound.OnColor : sound.MutedColor);
        EXPECT_EQ(sound.OnImage->IsShown(), on);
        EXPECT_NE(sound.OffImage->IsShown(), on);
    }
}

TEST_F(SoundComponents, VoiceOversComeInTurnAndAHiddenSourceMissesOne) {
    auto& player = AddObject("Player").Add<RandomVoiceOversPlayer>();
    AudioSource& source = *(player.m_AudioSource = AddSource());
    player.VoiceOvers = {"welcome", "man_watch_it"};
    player.TimeDelay = 10;
    const auto nextLineLasts = [&] {
        const int turn = player.Counter;
        // A change of Counter marks the start of a turn. The limit of 11 seconds lies just past
        // the delay of 10, so a turn that never comes ends the loop rather than hanging the test.
        for (int frame = 0; frame < 11 * FramesPerSecond && player.Counter == turn; ++frame) Step();
        return SecondsLeftOf(source);
    };

    Wait(9.9s);
    EXPECT_EQ(player.Counter, 0);
    // Two lines and three turns: the third wraps round to the first, and Counter goes 0, 1, 0, 1.
    for (AudioClip line : {"welcome", "man_watch_it", "welcome"})
        EXPECT_NEAR(nextLineLasts(), line.Length(), 0.05f);
    source.Hide();
    // The turn passes although nothing can play, so Counter moves on from 1 to 0 and the line is
    // skipped, not postponed.
    EXPECT_EQ(nextLineLasts(), 0);
    EXPECT_EQ(player.Counter, 0);

    player.VoiceOvers.clear();
    // Long enough for another turn to fall due with no lines to choose from, which must do no
    // harm.
    Wait(11s);
}

TEST_F(SoundComponents, FootstepsVaryInPitchAndLeaveTheSourceAsItWas) {
    auto& feet = AddObject("Feet").Add<CharacterSoundController>();
    feet.AudioPlayer = AddSource();
    feet.FootSound = "explosion";
    std::set<float> lengths;
    for (int step = 0; step < 5; ++step) {
        feet.PlayFootSound();
        // The pitch is back at 1 as soon as the call returns, while the step itself still sounds
        // at its varied pitch.
        EXPECT_EQ(feet.AudioPlayer->Pitch, 1);
        // A set keeps equal lengths once; insert returns the stored value whether or not it was
        // new.
        const float seconds = *lengths.insert(SecondsLeftOf(*feet.AudioPlayer)).first;
        // Nominal length over heard length is the pitch that was used: 1.1 would shorten a 1 s
        // clip to about 0.91 s.
        EXPECT_NEAR(feet.FootSound.Length() / seconds, 1, 0.22f);
    }
    EXPECT_GT(lengths.size(), 2);
}

}  // namespace

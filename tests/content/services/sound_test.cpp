/*
 * Plays the game's sounds into a loopback output and judges them by the level of the mix, in
 * decibels. Each test starts with a new SoundManager, sets off a sound and then calls Hear, which
 * throws away what was mixed before, waits, and measures what came out in that time. Sounds must
 * therefore be started before Hear and not after it. Peaks show whether a sound is there and
 * whether the limiter is at work; averages show how loud music is and whether a jingle has died
 * away.
 */
#include "content/services/sound.h"

#include "core/audio/character_sounds.h"
#include "core/audio/sfx_player.h"
#include "core/audio/sound_manager.h"
#include "support/platform_test.h"

namespace {

// Pointers to members that take nothing and return nothing, so that one loop can call them on any
// manager. The first test plays them one after another and the boss fight uses one for each of its
// 21 beats.
constexpr void (SoundManager::*Effects[])() = {
    &SoundManager::PlayShootSound,           &SoundManager::PlayEnemyShootSound,
    &SoundManager::PlayMetalClankSound,      &SoundManager::PlayDieRobotSound,
    &SoundManager::PlayEnemyLaserShootSound, &SoundManager::PlayMetalHitSound,
    &SoundManager::Play_Robot_RunSound,      &SoundManager::PlayLirraSprintSound,
    &SoundManager::PlayLirraJumbSound,       &SoundManager::Play_wings_Sound,
    &SoundManager::Play_Button_clickSound,   &SoundManager::PlayDieSound,
    &SoundManager::PlayFemaleDieSound,       &SoundManager::PlayCarHornSound,
    &SoundManager::PlayPoliceRadioChatter,   &SoundManager::PlayPickupSound,
    &SoundManager::PlayHealthPickUpSound,    &SoundManager::PlayATMSound,
    &SoundManager::PlayEnergyChargerSound,   &SoundManager::PlayMaleDialog,
    &SoundManager::PlayFemaleDialog};

// In decibels. The mixer has a limiter, so a mix that would clip shows as a peak just under 0.
struct Levels {
    // The largest sample of either channel, where full scale is 0 dB.
    float peak;
    // The mean power of both channels over the whole stretch, silence included.
    float average;
};
// About 0.94 of full scale, as 10 to the power of -0.5/20 is 0.944. A peak at or over this counts
// as one that the limiter held down.
constexpr float Unlimited = -0.5f;

class Mix : public PlatformTest {
protected:
    // The restart comes first so that the manager is built on the platform that has the loopback
    // output.
    Mix() {
        Restart({.audio = AudioOutput::Loopback});
        manager = AddObject("SoundManager", BuildSoundManager).Get<SoundManager>();
    }

    Levels Hear(std::chrono::duration<double> time) {
        // Empties what has gathered so far; without this, an earlier sound would count in the new
        // stretch.
        audio_system::TakeMix();
        Wait(time);
        const std::vector<Vec2> mix = audio_system::TakeMix();
        float peak = 0, power = 0;
        for (Vec2 frame : mix) {
            peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
            // Half the dot product is the mean square of the two channels, and dividing by the
            // number of frames makes the sum a mean. A steady 0.5 in both channels gives 0.25, or
            // -6 dB.
            power += Dot(frame, frame) / 2 / mix.size();
        }
        // Amplitude takes the factor 20 and power the factor 10, so the two agree for a steady
        // signal. Silence gives minus infinity, which fails a lower bound and passes an upper one.
        return {20 * std::log10(peak), 10 * std::log10(power)};
    }

    static auto Between(float low, float high) { return testing::AllOf(testing::Gt(low), testing::Lt(high)); }

    Ref<SoundManager> manager;
};

TEST_F(Mix, EveryEffectIsHeard) {
    std::vector<std::function<void()>> sounds = {
        [] { SFXPlayer::Instance->PlayLightningAttackSound(); },
        [] { SFXPlayer::Instance->PlayGroundSmashSound(); },
        [] { AddObject("Bird").Add<BirdWingSound>().WingsSoundEvent(); },
        [&] { manager->PlayCoinCounter(true); },
        [&] { manager->Idicator_tut_sound->Show(); },
        [&] { manager->ShopTutorialSounds->Get<AudioSource>()->Play("welcome"); },
        [&] { Audio::Play(manager->DogsDieSound); },
        [&] { Audio::Play(manager->TransformationSound); },
        [&] { Audio::Play(manager->Animation_Transformation); }};
    // The effect is captured by value because the loop's variable is gone by the time the function
    // runs.
    for (auto effect : Effects) sounds.push_back([&, effect] { std::invoke(effect, *manager); });

    // With the music playing, a silent effect would still show a peak.
    manager->BGM->Hide();
    for (size_t i = 0; i < sounds.size(); ++i) {
        sounds[i]();
        // The peak is judged, not the average, since a short sound in six seconds would average
        // out to very little.
        EXPECT_THAT(Hear(6s).peak, Between(-24, Unlimited)) << "sound " << i;
    }
}

TEST_F(Mix, TheMusicIsNeitherLostNorLoudAtAnyVolumeThatTheRulesGiveIt) {
    // From 0.04 to 1 is 28 dB in plain amplitude, but the band below is only 15 dB wide. The level
    // heard must therefore change less than the volume does.
    for (const float volume : {0.04f, 0.07f, 0.116f, 0.5f, 1.f}) {
        manager->BGM->Get<AudioSource>()->Volume = volume;
        EXPECT_THAT(Hear(3s).average, Between(-34, -19)) << volume;
    }
    manager->BGM->Hide();
    for (const Ref<Object>& piece :
         {manager->BGM_Fight_start, manager->BossEntryMusic, manager->SadBGM,
          manager->MissionAccomplishedSound, manager->VictorySound, manager->NextQuestComingSound}) {
        piece->Show();
        EXPECT_THAT(Hear(1.5s).average, Between(-27, -17)) << piece->Name();
        piece->Hide();
    }
}

TEST_F(Mix, EachJingleHasRungOutWhenItIsCutOff) {
    manager->MissionAccomplished();
    for (const float seconds : {4.f, manager->CompletionSoundTIme, 1.7f}) {
        // The times follow on from each other. For 4 s the test waits 3.9 s, listens for 0.05 s
        // and waits 0.05 s more, so the next jingle's time starts exactly at the cut.
        Wait(1s * (seconds - 0.1));
        EXPECT_LT(Hear(0.05s).average, -45) << seconds;
        Wait(0.05s);
    }
}

TEST_F(Mix, ABusyBossFightDoesNotClip) {
    manager->BossMusicPlay();
    for (size_t beat = 0; beat < std::size(Effects); ++beat) {
        // Beats 0, 5, 10, 15 and 20 add a ground smash on top of the boss music and whatever still
        // rings from the beat before.
        if (beat % 5 == 0) SFXPlayer::Instance->PlayGroundSmashSound();
        EXPECT_LT(Hear(0.2s).peak, Unlimited) << beat;
        manager->PlayShootSound();
        std::invoke(Effects[beat], *manager);
        EXPECT_LT(Hear(0.2s).peak, Unlimited) << beat;
    }
}

}  // namespace

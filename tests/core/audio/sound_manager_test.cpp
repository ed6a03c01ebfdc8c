/*
 * Follows the scene's music and jingles by asking, after each step, which clips a player would
 * really hear. The fixture builds one SoundManager, and Heard() runs a frame before it looks, so
 * changes that need a frame have settled. Most tests call the manager's methods and then compare
 * names, which also catches two pieces sounding together. The chains of jingles run on game time,
 * so Wait moves them along and a time scale of 0 holds them.
 */
#include "core/audio/sound_manager.h"

#include "content/services/sound.h"
#include "core/audio/sfx_player.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "support/platform_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneSound : public PlatformTest {
protected:
    // The main clips that a player would hear after one more frame.
    std::vector<std::string> Heard() {
        Step();
        std::vector<std::string> names;
        for (const Ref<AudioSource>& source : FindAllComponents<AudioSource>()) {
            // With the listener at 0, a source still counts if it ignores the listener's volume,
            // provided its own is above 0.
            const bool turnedUp = source->Volume > 0 && (Audio::Volume() > 0 || source->IgnoreListenerVolume);
            if (source->Clip && source->IsPlaying() && !source->Mute && turnedUp)
                names.emplace_back(source->Clip.Name());
        }
        return names;
    }

    SoundManager& manager = *AddObject("SoundManager", BuildSoundManager).Get<SoundManager>();
    AudioSource& background = *manager.BGM->Get<AudioSource>();
};

TEST_F(SceneSound, AQuestEndsWithThreeJinglesAndThenTheCityAgain) {
    const std::pair<const char*, float> chain[] = {
        {"jingle_mission", 4}, {"jingle_victory", manager.CompletionSoundTIme}, {"jingle_next_quest", 1.7f}};
    // Starting the chain has to turn these two sources up itself, or Heard() would miss them.
    manager.MissionAccomplishedSound->Get<AudioSource>()->Volume = 0;
    manager.VictorySound->Get<AudioSource>()->Volume = 0;
    manager.MissionAccomplished();
    for (const auto& [jingle, seconds] : chain) {
        Wait(0.2s);
        EXPECT_THAT(Heard(), ElementsAre(jingle));
        // The waits add up to the jingle's length: for 4 s, 0.2 + 3.7 + 0.1. Heard() adds a frame,
        // which carries the loop just past each changeover.
        Wait(1s * (seconds - 0.3));
        // Shortly before the jingle ends, the city's music must still be hidden.
        EXPECT_FALSE(manager.BGM->IsShown());
        Wait(0.1s);
    }
    EXPECT_THAT(Heard(), ElementsAre("music_city"));
}

TEST_F(SceneSound, TheChainWaitsOutAPause) {
    manager.MissionAccomplished();
    Time::SetScale(0);
    Wait(10s);
    EXPECT_THAT(Heard(), IsEmpty());
    Time::SetScale(1);
    // The first jingle lasts 4 s of game time. Had the 10 s of the pause counted, the chain would
    // be past the victory jingle's start by now.
    Wait(4.1s);
    EXPECT_THAT(Heard(), ElementsAre("jingle_victory"));
}

TEST_F(SceneSound, TheNextQuestsJingleInterruptsTheCityEvenAfterAGuideLeftItShown) {
    manager.NextQuestComingSound->Show();
    EXPECT_THAT(Heard(), ElementsAre("jingle_next_quest"));
    Wait(3s);
    // The jingle has run out, but nothing in the test has hidden its object, so it must start
    // afresh from an object already shown. That happens only after CompletionSoundTIme; until then
    // the city plays.
    manager.NExtQuestComing();
    EXPECT_THAT(Heard(), ElementsAre("music_city"));
    Wait(1s * (manager.CompletionSoundTIme + 0.1));
    EXPECT_THAT(Heard(), ElementsAre("jingle_next_quest"));
    Wait(1.7s);
    EXPECT_THAT(Heard(), ElementsAre("music_city"));
}

TEST_F(SceneSound, OnePieceIsHeardAtATimeThroughABossQuestAndADefeat) {
    EXPECT_THAT(Heard(), ElementsAre("music_city"));
    manager.BGM_Fight_start->Show();
    EXPECT_THAT(Heard(), ElementsAre("music_fight"));
    manager.BossMusicPlay();
    EXPECT_FALSE(manager.GameplayMusic->IsShown());
    EXPECT_THAT(Heard(), ElementsAre("music_boss"));
    // As the end of a pause does.
    manager.BGM->Show();
    EXPECT_THAT(Heard(), ElementsAre("music_boss"));

    // The fight's object is hidden before the city is asked for again, so that only one piece is
    // left to hear.
    manager.BGM_Fight_start->Hide();
    manager.GameplayMusicPlay();
    EXPECT_THAT(Heard(), ElementsAre("music_city"));

    // With the listener silenced, Heard() can report the defeat music only if its source ignores
    // the listener's volume.
    Audio::SetVolume(0);
    manager.PlaySadBGM();
    EXPECT_THAT(Heard(), ElementsAre("music_defeat"));
}

TEST_F(SceneSound, TheRadioTakesTheMusicOverUntilAQuestTakesItBack) {
    manager.PlayCarMusic("music_menu");
    EXPECT_THAT(Heard(), ElementsAre("music_menu"));
    EXPECT_EQ(background.Volume, 0.5f);
    manager.GameplayMusicPlay();
    EXPECT_THAT(Heard(), ElementsAre("music_city"));
    // The volume goes back along with the clip: 0.5 for the radio, 0.116 for the city.
    EXPECT_EQ(background.Volume, 0.116f);
}

TEST_F(SceneSound, TheCoinCounterRunsOnThoughAskedForEveryFrame) {
    for (int frame = 0; frame < 30; ++frame, Step()) manager.PlayCoinCounter(true);
    // Thirty frames come to half a second of play. Starting the clip again on each call would
    // leave the play time near zero.
    EXPECT_NEAR(manager.AudioPlayer->PlayTime(), 0.5f, 0.05f);
    manager.PlayCoinCounter(false);
    EXPECT_FALSE(manager.AudioPlayer->IsPlaying());
}

TEST_F(SceneSound, TheDeathCryIsNotHeardInTheOpenWorld) {
    // The presence of a GameManager is what marks the open world here.
    AddObject("GameManager").Add<GameManager>();
    manager.PlayDieSound();
    EXPECT_FALSE(manager.AudioPlayer->IsPlaying());
}

TEST_F(SceneSound, ASecondManagerGoesUnheardAndLeavesTheFirstInCharge) {
    const Ref<Object> second = AddObject("Second", BuildSoundManager);
    EXPECT_FALSE(second->IsActive());
    // The copy is switched off at once but destroyed later; the frame inside Heard() is what
    // empties the reference to it.
    EXPECT_THAT(Heard(), ElementsAre("music_city"));
    EXPECT_FALSE(second);
    EXPECT_EQ(&*SoundManager::Instance, &manager);
    EXPECT_TRUE(SFXPlayer::Instance->Self().IsWithin(manager.Self()));
}

}  // namespace

#include "gameplay/guides/unlock_new_character.h"

#include "core/audio/sound_manager.h"
#include "core/flow/global_timer.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_group.h"
#include "world/spawning/enemies_spawn_script.h"

namespace {

using testing::ElementsAre;

constexpr float SceneSeconds = 5;

// A city with the sequence, two talking steps and a roaming spawner, and music whose volume is watched.
class NewCharacter : public CityTest {
protected:
    void SetUp() override {
        Begin({.furnish = [](Object& city, GameManager&) {
            auto& unlock = city.AddChild("Unlock").Add<UnlockNewCharacter>();
            unlock.Cutscene_unlockChar = Template("Scene", [](Object&) {});
            unlock.Cutscen_Time = SceneSeconds;
            for (const char* name : {"A", "B"}) {
                unlock.newCharacterTutorial.push_back(
                    {.Tut_Steps = {city.AddHiddenChild(name)}, .timeforStep = 1, .FireBaseEventName = name});
            }
            Object& bots = city.AddChild("Bots");
            bots.AddChild("Bot");
            unlock.BotsContainer = bots;
            city.AddChild("Spawner").Add<EnemiesSpawnScript>();
            auto& sounds = city.AddChild("Sounds").Add<SoundManager>();
            sounds.BGM = city.AddChild("Music");
            sounds.BGM->Add<AudioSource>();
        }});
        Wait(1s);
        unlock = UnlockNewCharacter::instanc.Ptr();
    }

    static float MusicVolume() { return SoundManager::Instance->BGM->Get<AudioSource>()->Volume; }
    Object& GuideStep(int n) const { return *unlock->newCharacterTutorial[n].Tut_Steps[0]; }
    static EnemiesSpawnScript& Spawner() { return *EnemiesSpawnScript::Instance; }

    UnlockNewCharacter* unlock = nullptr;
};

TEST_F(NewCharacter, TheSceneEmptiesTheCityAndASkipEndsItWithoutItsOwnEnd) {
    unlock->StartCortine();
    Step();
    EXPECT_TRUE(Spawner().stopSpawning);
    EXPECT_FALSE(unlock->BotsContainer->Child(0)->IsShown());
    EXPECT_TRUE(unlock->BotsContainer->IsShown());
    EXPECT_EQ(MusicVolume(), 0);
    Wait(1s);
    unlock->SkipPnterCutScene();
    EXPECT_FLOAT_EQ(MusicVolume(), UnlockNewCharacter::MusicAfter);
    EXPECT_FALSE(unlock->temp_unlock_character_cutscen);
    // Turned up meanwhile: the scene's own end, had it come, would turn it down again.
    SoundManager::Instance->BGM->Get<AudioSource>()->Volume = 1;
    unlock->SkipPnterCutScene();
    Wait(std::chrono::seconds(int(SceneSeconds) + 1));
    EXPECT_EQ(MusicVolume(), 1);
    EXPECT_THAT(events, ElementsAre("Panther_CS_Start", "Panther_Unlocked", "Panther_A"));
}

// The lasting timer's badge, hidden for the scene, comes back with the scene's end, by its own time, by a
// skip or with the city.
TEST_F(NewCharacter, TheTimersBadgeComesBackHoweverTheSceneEnds) {
    const auto badgeShown = [] { return GlobalTimer::Instance->_CanvasGroup->Alpha == 1; };
    for (const char* end : {"own time", "skip", "city"}) {
        SCOPED_TRACE(end);
        SetUp();
        unlock->StartCortine();
        Step(2);
        EXPECT_FALSE(badgeShown());
        if (end == std::string_view("own time")) Wait(std::chrono::seconds(int(SceneSeconds) + 1));
        if (end == std::string_view("skip")) unlock->SkipPnterCutScene();
        if (end == std::string_view("city")) {
            Destroy(unlock->Self());
            Step();
        }
        EXPECT_TRUE(badgeShown());
    }
}

TEST_F(NewCharacter, AStepAskedForWhileOneIsOnItsWayIsDropped) {
    unlock->Delay_fun(0);
    unlock->Delay_fun(1);
    Wait(1.2s);
    EXPECT_TRUE(GuideStep(0).IsShown());
    EXPECT_FALSE(GuideStep(1).IsShown());
    unlock->Delay_fun(1);
    Wait(1.2s);
    EXPECT_FALSE(GuideStep(0).IsShown());
    EXPECT_TRUE(GuideStep(1).IsShown());
    EXPECT_THAT(events, ElementsAre("Panther_A", "Panther_B"));
}

// The end of the guide gives play back after two seconds: the spawner, the call timer and the objects. Only
// a phone that can carry the roaming enemies has the spawner look for the player again.
TEST_F(NewCharacter, TheGuidesEndGivesPlayBackAfterTwoSeconds) {
    for (const bool lowQuality : {false, true}) {
        SCOPED_TRACE(lowQuality);
        MorvaneDataManager::Instance->isLowQualityMobile = lowQuality;
        Object& marker = AddObject("NotThePlayer");
        Spawner().playerTransform = marker;
        Spawner().stopSpawning = true;
        Manager().CallTimerStop = Manager().IsTimeStop = true;
        Object& hidden = AddHiddenObject("Lamp");
        unlock->allObject = {hidden};
        unlock->Delay_fun(static_cast<int>(unlock->newCharacterTutorial.size()));
        Wait(1.9s);
        EXPECT_TRUE(Spawner().stopSpawning);
        EXPECT_TRUE(Manager().CallTimerStop);
        Wait(0.2s);
        EXPECT_FALSE(Spawner().stopSpawning);
        EXPECT_FALSE(Manager().CallTimerStop || Manager().IsTimeStop);
        EXPECT_TRUE(hidden.IsShown());
        EXPECT_EQ(Spawner().playerTransform == Ref<Object>(marker), lowQuality);
    }
}

}  // namespace

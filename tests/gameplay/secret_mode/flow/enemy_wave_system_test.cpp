// The street's waves: one after another as the hero walks on, the level's end, and the way back to the city.
#include "gameplay/secret_mode/flow/enemy_wave_system.h"

#include "core/loading/loading_manager.h"
#include "core/settings/keys.h"
#include "core/tags.h"
#include "gameplay/secret_mode/enemies/enemy_actions.h"
#include "gameplay/secret_mode/flow/hand_pointer.h"
#include "gameplay/secret_mode/flow/kill_box.h"
#include "gameplay/secret_mode/flow/street_flow_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace {

using namespace secret_mode;
using testing::ElementsAre;

// Three waves along the street, which runs towards smaller x: two enemies, then one, then one. Each wave's
// area is a wall across the street at its far end.
class StreetWaves : public StreetFlowTest {
protected:
    static constexpr int Waves = 3;

    StreetWaves() {
        // Hidden while it is being put together, so that the wave system does not start before its
        // waves, the hand and the hero exist. Show at the end sets it going.
        Object& level = AddHiddenObject("Level");
        system = level.Add<EnemyWaveSystem>();
        const int enemiesIn[Waves] = {2, 1, 1};
        for (int w = 0; w < Waves; ++w) {
            EnemyWave wave;
            wave.WaveName = "Wave" + std::to_string(w);
            Object& area = level.AddHiddenChild("Area" + std::to_string(w));
            // The areas stand at x = -10, -20 and -30 and the enemies of each wave 5 before
            // theirs, at -5, -15 and -25. The hero starts at 5, clear of them all.
            area.SetPosition({-10.f * static_cast<float>(w + 1), 1, 0});
            wave.AreaCollider = area.Add<BoxCollider>(Vec3{1, 2, 6});
            for (int e = 0; e < enemiesIn[w]; ++e) {
                Object& enemy = level.AddChild("Enemy" + std::to_string(w) + std::to_string(e));
                enemy.SetTag(tags::Enemy).SetPosition({-10.f * static_cast<float>(w) - 5, 0, 0});
                // There is no road in this scene, and enemies of one wave share a place. Kinematic
                // bodies neither fall nor push each other apart.
                enemy.Add<Rigidbody>().MakeKinematic();
                enemy.Add<SphereCollider>(.5f);
                wave.EnemyList.push_back(enemy);
            }
            // Added only once its area and its enemies are filled in, since the list receives the
            // wave as it is at this point.
            system->EnemyWaves.push_back(wave);
        }
        Object& canvas = AddObject("Screen");
        canvas.Add<Canvas>();
        Widget& hand = AddWidget(canvas, "Hand");
        hand.Add<Image>();
        pointer = hand.Self().Add<HandPointer>();
        pointer->sprite = hand.Self().Get<Image>();

        Object& hero = AddObject("Hero");
        hero.SetTag(tags::Player).SetPosition({5, 1, 0});
        hero.Add<Rigidbody>().MakeKinematic();
        hero.Add<CapsuleCollider>(.4f, 1.8f);
        // The local reference hides the member of the same name, hence this->. The member is a
        // Ref, so tests can see when the hero has been destroyed.
        this->hero = hero;
        level.Show();
        Step();
    }

    Object& Enemy(int wave, int index) const { return *system->EnemyWaves[wave].EnemyList[index]; }
    BoxCollider& Area(int wave) const { return *system->EnemyWaves[wave].AreaCollider; }
    // Only announces the death; the enemy object itself is left as it was. The wave system must
    // therefore count by the event.
    static void Beat(Object& enemy) { EnemyActions::OnUnitDestroy.Raise(enemy); }

    // Puts the hero straight into the area and gives the trigger two frames to act. A cleared area
    // is destroyed along with its trigger, so the reference passed in must not be used afterwards.
    void WalkInto(const BoxCollider& area) {
        hero->SetPosition(area.Self().Position());
        Step(2);
    }

    // The order matters: the last death of a wave arms its area, and only then does walking into
    // it start the next wave. It ends with the third wave running.
    void ClearTheFirstTwoWaves() {
        Beat(Enemy(0, 0));
        Beat(Enemy(0, 1));
        WalkInto(Area(0));
        Beat(Enemy(1, 0));
        WalkInto(Area(1));
    }

    Ref<EnemyWaveSystem> system;
    Ref<HandPointer> pointer;
    Ref<Object> hero;
};

TEST_F(StreetWaves, TheLastDeathOfAWaveArmsItsAreaAndTheHandAndTheNextWaveWaitsForTheHero) {
    EXPECT_TRUE(Enemy(0, 0).IsActive() && Enemy(0, 1).IsActive());
    EXPECT_FALSE(Enemy(1, 0).IsActive() || Enemy(2, 0).IsActive());
    EXPECT_TRUE(Area(0).Self().IsActive());
    // Not yet a trigger, the area is a solid wall that holds the hero back until the wave is
    // beaten.
    EXPECT_FALSE(Area(0).IsTrigger());
    EXPECT_FALSE(Area(1).Self().IsActive());
    EXPECT_TRUE(Sent("currentWave0"));

    Beat(Enemy(0, 0));
    EXPECT_EQ(system->currentWave, 0);
    EXPECT_FALSE(Area(0).IsTrigger());
    EXPECT_FALSE(pointer->HandActive);

    Beat(Enemy(0, 1));
    // The count moves on with the last death, while the enemies of wave 1 and its message wait
    // until the hero walks in.
    EXPECT_EQ(system->currentWave, 1);
    EXPECT_TRUE(Area(0).IsTrigger());
    EXPECT_TRUE(Area(0).Self().Get<AreaColliderTrigger>());
    EXPECT_TRUE(Area(1).Self().IsActive()) << "the next wall stands ahead";
    EXPECT_TRUE(pointer->HandActive);
    Wait(3s);
    EXPECT_FALSE(Enemy(1, 0).IsActive()) << "the next wave waits for the hero";
    EXPECT_FALSE(Sent("currentWave1"));

    WalkInto(Area(0));
    EXPECT_TRUE(Enemy(1, 0).IsActive());
    EXPECT_FALSE(Enemy(2, 0).IsActive());
    EXPECT_FALSE(pointer->HandActive);
    EXPECT_TRUE(Sent("currentWave1"));
    EXPECT_FALSE(system->EnemyWaves[0].AreaCollider) << "the cleared area goes with its trigger";
}

TEST_F(StreetWaves, AnEnemyOfAnotherWaveOrOfNoneLeavesEveryListAlone) {
    Object& stranger = AddObject("Stranger");
    stranger.SetTag(tags::Enemy);
    // Two of these belong to waves that have not begun and one to no wave. The lists must keep
    // their sizes of 2, 1 and 1, and the current wave must not end.
    for (Object* gone : {&Enemy(1, 0), &Enemy(2, 0), &stranger}) Beat(*gone);
    EXPECT_EQ(system->currentWave, 0);
    for (int w = 0; w < Waves; ++w) EXPECT_EQ(system->EnemyWaves[w].EnemyList.size(), w == 0 ? 2u : 1u);
    EXPECT_FALSE(Area(0).IsTrigger());
}

// The enemy that falls out of the street is gone without a death of its own, and must still count.
TEST_F(StreetWaves, AnEnemyThatFallsIntoTheKillBoxCountsAsRemovedFromItsWave) {
    Object& pit = AddObject("KillBox");
    // The pit reaches from y = -22 to -18, far below the street, so only what is moved there
    // touches it.
    pit.SetPosition({0, -20, 0});
    pit.Add<BoxCollider>(Vec3{100, 4, 20}).MakeTrigger();
    pit.Add<KillBox>();
    Step();

    // One of the two enemies is beaten in the usual way, so the wave can end only if the fall of
    // the other is reported as a death.
    Beat(Enemy(0, 0));
    Enemy(0, 1).SetPosition(pit.Position());
    Step(2);
    EXPECT_EQ(system->currentWave, 1);
    EXPECT_TRUE(Area(0).IsTrigger());
    // Longer than the 1 s within which the next test sees a hero's fall reload the street, so a
    // restart wrongly begun here would show.
    Wait(2s);
    EXPECT_THAT(loaded, testing::IsEmpty()) << "an enemy's fall restarts nothing unless asked to";
}

TEST_F(StreetWaves, AHeroThatFallsOutOfTheStreetStartsItAgain) {
    Object& pit = AddObject("KillBox");
    pit.SetPosition({0, -20, 0});
    pit.Add<BoxCollider>(Vec3{100, 4, 20}).MakeTrigger();
    pit.Add<KillBox>().RestartOnPlayerKill = true;
    Step();
    hero->SetPosition(pit.Position());
    Step(2);
    EXPECT_FALSE(hero);
    // The hero is gone at once but the scene is not loaded in the same moment; the restart follows
    // within the next second.
    EXPECT_THAT(loaded, testing::IsEmpty());
    Wait(1s);
    EXPECT_THAT(loaded, ElementsAre(GameScene::secretMode));
}

// The hero has been knocked out and its failed screen is up when the last enemy falls: the street is won all
// the same.
TEST_F(StreetWaves, TheLastWaveEmptiedEvenAfterTheHerosDefeatWinsTheStreetAndLandsInTheCity) {
    // The quest number picks the cutscene key that the win marks as played, which is why
    // CutScenePlayed(4) is read further down.
    Settings::SetInt(keys::CurrentQuest, 4);
    ASSERT_FALSE(Timer().IsTimerStop);
    ClearTheFirstTwoWaves();
    Timer().failedScreen->Show();
    Beat(Enemy(2, 0));
    // With waves 0 to 2, a value of 3 is one past the last and means that none is left.
    EXPECT_EQ(system->currentWave, Waves);
    Wait(0.6s);
    EXPECT_FALSE(hero) << "the players leave the street";
    EXPECT_TRUE(Timer().completePopUp1->IsActive());
    EXPECT_EQ(Settings::GetInt(keys::SecretModeUnlock), 0) << "not before the pop-up has had its time";

    Wait(3s);
    EXPECT_FALSE(Timer().completePopUp1->IsActive());
    EXPECT_EQ(network->Shown("Interstitial"), 1);
    // The unlock, the messages and the loading screen are checked only after the advertisement is
    // closed, so the closing belongs to the route to the city.
    network->CloseLatest();
    Wait(0.3s);
    EXPECT_EQ(Settings::GetInt(keys::SecretModeUnlock), 1);
    EXPECT_EQ(Settings::GetInt(keys::CutScenePlayed(4)), 2);
    EXPECT_EQ(Settings::GetInt(keys::LeftSecretMode), 1);
    EXPECT_TRUE(Timer().IsTimerStop) << "the countdown has nothing left to unlock";
    EXPECT_TRUE(Sent("SM_END"));
    EXPECT_TRUE(Sent("SM_TO_GP"));
    EXPECT_TRUE(Timer().loadingScreen1->IsActive());
    Wait(5s);
    EXPECT_THAT(loaded, ElementsAre(GameScene::GamePlayMain));
    // The street may have changed the time scale, and the city has to start at normal speed.
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace

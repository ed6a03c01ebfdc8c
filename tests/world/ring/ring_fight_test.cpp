// The boxing ring on its own: a trigger, a short intro, an opponent that walks up to a stand-in robot, on the
// city's own offer dialogs.
#include "character/forms/transformation_animation_manager.h"
#include "core/helpers/object_list.h"
#include "core/tags.h"
#include "frontend/adverts/reward_screens_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "world/ring/fighting_enemy.h"
#include "world/ring/ring_fight_manager.h"

namespace {

constexpr float IntroSeconds = 2;
// The trigger reaches 4 from the origin in x and z, so InRing and Corner lie inside it while
// Outside (z = -20) and AfterFight (z = -8) lie clear of it. A robot put down at AfterFight
// therefore does not set off the next fight by standing there.
constexpr Vec3 Outside{0, 0, -20}, InRing{0, 0, 0}, Corner{3, 0, 3}, AfterFight{0, 0, -8};

// Puts two forms, the interface objects the fight switches and a whole ring into the scene, so
// that a test mainly sets the remote values and moves the active form in or out. The ring manager
// then takes the fight through intro, bout and celebration as time passes.
class RingFight : public RewardScreensTest {
protected:
    explicit RingFight(Options options = {}) {
        Begin(options);
        auto& forms = AddObject("Forms").Add<TransformationAnimationManager>();
        for (Players form : {Players::Robot, Players::Eagel}) {
            PlayersData& record = forms.PlayerData[static_cast<int>(form)];
            record.PlayerModel = AddObject("Rig", [](Object& rig) {
                rig.SetTag(tags::Player).SetPosition(Outside);
                rig.Add<Rigidbody>().MakeKinematic();
                rig.Add<CapsuleCollider>(.4f, 1.8f, Vec3(0, .9f, 0));
            });
            record.PlayerCamera = AddObject("Camera");
            record.PlayerControles = AddObject("Controls");
            // Both rigs carry the player tag and start at the same place, so only the robot's rig
            // and controls are left active; otherwise two tagged players would stand in the scene.
            if (form != Players::Robot) SetAllActive({record.PlayerModel, record.PlayerControles}, false);
        }
        GameManager& manager = Manager();
        GiveObjects(manager, manager.Self(), true,
                    {{&GameManager::MasterUserInterface, "Master"},
                     {&GameManager::HudCanvas, "HudCanvas"},
                     {&GameManager::MiniMapSmallCanvas, "MiniMapSmall"},
                     {&GameManager::QuestInstructionBox, "Objective"}});
        manager.RingFightButton = AddHiddenObject("RingButton");
        manager.PlayerRingControlls = AddHiddenObject("RingControls");
        AddRing();
        Step();
    }

    void AddRing() {
        Object& root = AddObject("BoxingRing");
        Object& intro = root.AddHiddenChild("Intro");
        auto& director = intro.Add<TimelineDirector>();
        // The one shot fills the script from 0 to 2 s, which gives the intro its length; the fight
        // test waits 2.1 s for it to end.
        director.Script.Show(intro.AddHiddenChild("Shot"), 0, IntroSeconds);
        Object& opponent = root.AddChild("Opponent").SetPosition(Corner);
        opponent.Add<Rigidbody>().MakeKinematic();
        opponent.Add<SphereCollider>(1.2f, Vec3(0, 1, 0)).MakeTrigger(layers::Zone);
        boxer = opponent.Add<FightingEnemy>();
        boxer->Attacks = {"Jab", "Hook"};
        boxer->Hits = {"Flinch"};
        boxer->Health = 100;
        Object& trigger = root.AddChild("Trigger");
        trigger.Add<BoxCollider>(Vec3(8, 3, 8), Vec3(0, 1.5f, 0)).MakeTrigger(layers::Zone);
        ring = trigger.Add<RingFightManager>();
        ring->FightStartCutscene = director;
        ring->Ring = root.AddChild("Ropes");
        ring->Celebrations = root.AddHiddenChild("Confetti");
        ring->Particle = root.AddChild("Marker");
        ring->PlayerRingPosition = root.AddChild("RingSpot").SetPosition(InRing + Vec3(0, 0, -1.5f));
        ring->PlayerOutsidePosition = root.AddChild("OutsideSpot").SetPosition(AfterFight);
        ring->Enemy = opponent;
        // The opponent heads for the robot's marked spot, not for the robot itself: from (3, 0, 3)
        // to (0, 0, -1.5) is about 5.4 m, and the fight test gives it 4 s to arrive.
        boxer->Target = ring->PlayerRingPosition;
    }

    static TransformationAnimationManager& Forms() { return *TransformationAnimationManager::Instance; }
    static PlayersData& Robot() { return Forms().PlayerData[0]; }
    static void Walk(Vec3 at) { TransformationAnimationManager::Active().PlayerModel->SetPosition(at); }

    Ref<RingFightManager> ring;
    Ref<FightingEnemy> boxer;
};

TEST_F(RingFight, OnlyTheRobotIsOfferedAFight) {
    // With 0, walking in starts the fight by itself, as the fight test shows, so here the eagle
    // form is the only thing that keeps it from starting.
    Remote().DirectBtnorPanel_FightRing = 0;
    Forms().Tramsformation_fun(Players::Eagel);
    Walk(InRing);
    Wait(1s);
    EXPECT_FALSE(Manager().RingFight);
    EXPECT_TRUE(Shown(ring->Particle));
    EXPECT_FALSE(Shown(ring->FightStartCutscene->Self()));
    EXPECT_THAT(events, testing::Not(testing::Contains("RingFight_Cutscene")));
}

TEST_F(RingFight, TheButtonIsOfferedInsideAndWithdrawnOutside) {
    Remote().DirectBtnorPanel_FightRing = 1;
    Walk(InRing);
    Step(2);
    EXPECT_TRUE(Shown(Manager().RingFightButton));
    EXPECT_FALSE(Shown(ring->Particle));
    EXPECT_EQ(Manager().RingFight, ring);
    Wait(1s);
    EXPECT_FALSE(Shown(ring->FightStartCutscene->Self())) << "nothing starts without the button";

    Walk(Outside);
    Step(2);
    EXPECT_FALSE(Shown(Manager().RingFightButton));
    EXPECT_TRUE(Shown(ring->Particle));
    EXPECT_FALSE(Manager().RingFight);

    Walk(InRing);
    Step(2);
    // Called directly in place of a tap on the button; with the remote value at 1, walking in does
    // no more than offer it.
    ring->StartFight();
    EXPECT_TRUE(Shown(ring->FightStartCutscene->Self()));
    EXPECT_FALSE(Shown(Manager().RingFightButton)) << "pressed again, it would start the fight over";
}

// Walking in starts it; three blows of 40 knock out an opponent of 100; the celebration follows 5 s later and
// lasts 5 s; then the robot stands outside with its gun. Off a quest the call timer is held throughout and
// let go at the end; on one, the fight leaves it as it was.
TEST_F(RingFight, AFightFromTheIntroToTheCelebration) {
    // Both rounds use the same ring, so the second also shows that the first left it fit for
    // another fight.
    for (const bool onQuest : {false, true}) {
        SCOPED_TRACE(onQuest ? "on a quest" : "free roam");
        // Without this the second round would find the first round's names in the final check and
        // could pass without reporting its own.
        events.clear();
        Remote().DirectBtnorPanel_FightRing = 0;
        Remote().FightRing_ONOFF_Ad = 0;
        Manager().OnQuest = onQuest;
        // Reset so that the two cases can be told apart: in free roam the intro turns it to true,
        // on a quest it stays false.
        Manager().CallTimerStop = false;
        Manager().ActivateGun(2);
        Walk(InRing);
        Step(2);
        ASSERT_TRUE(Shown(ring->FightStartCutscene->Self()));
        EXPECT_FALSE(Shown(Robot().PlayerModel));
        EXPECT_FALSE(Shown(ring->Enemy));
        EXPECT_FALSE(Shown(Manager().MasterUserInterface));
        EXPECT_EQ(Manager().CallTimerStop, !onQuest);

        Wait(std::chrono::duration<double>(IntroSeconds + .1));
        EXPECT_FALSE(Shown(ring->FightStartCutscene->Self()));
        EXPECT_TRUE(Shown(Robot().PlayerModel));
        EXPECT_NEAR(Distance(Robot().PlayerModel->Position(), ring->PlayerRingPosition->Position()), 0,
                    1e-3f);
        EXPECT_FALSE(Shown(Robot().PlayerControles));
        EXPECT_TRUE(Shown(Manager().PlayerRingControlls));
        EXPECT_TRUE(Shown(Manager().MasterUserInterface));
        EXPECT_FALSE(Shown(Manager().HudCanvas));
        EXPECT_EQ(Manager().CurrentGun, 0) << "the fists";
        EXPECT_TRUE(boxer->isFightStart);

        Wait(4s);
        ASSERT_TRUE(boxer->isReachedTarget) << "the opponent walks up";
        const int swings = boxer->attackCounter;
        // A little longer than one 2.5 s interval, so at least one swing falls within the wait,
        // whatever the moment the opponent arrived.
        Wait(2.6s);
        EXPECT_NE(boxer->attackCounter, swings) << "a swing every 2.5 s";
        EXPECT_EQ(Manager().Health, FullHealth) << "the swings never hurt";

        // Worked through from 100: 40 leaves 60, 40.9 counts as 40 and leaves 20, and the third
        // blow takes more than is left, so the opponent dies.
        boxer->ApplyDamage(40, false);
        boxer->ApplyDamage(40.9f, false);
        EXPECT_FALSE(boxer->isDead);
        EXPECT_FLOAT_EQ(boxer->_health, 20) << "the blow counts whole points";
        boxer->ApplyDamage(40, false);
        EXPECT_TRUE(boxer->isDead);
        // A blow on the dead opponent must not disturb what follows: the celebration still comes
        // on time and the health is back at 100 afterwards.
        boxer->ApplyDamage(40, false);

        // 4.9 s and then 0.2 s bracket the 5 s delay; the 5 s wait after that ends 10.1 s after
        // the knockout, just past the end of the celebration.
        Wait(4.9s);
        EXPECT_FALSE(Shown(ring->Celebrations));
        Wait(0.2s);
        EXPECT_TRUE(Shown(ring->Celebrations));
        EXPECT_FALSE(Shown(ring->Enemy));
        EXPECT_FALSE(Shown(Robot().PlayerModel));

        Wait(5s);
        EXPECT_FALSE(Shown(ring->Celebrations));
        EXPECT_TRUE(Shown(Robot().PlayerModel));
        EXPECT_TRUE(Shown(Robot().PlayerControles));
        EXPECT_FALSE(Shown(Manager().PlayerRingControlls));
        EXPECT_TRUE(Shown(Manager().HudCanvas));
        EXPECT_NEAR(Distance(Robot().PlayerModel->Position(), AfterFight), 0, 1e-3f);
        EXPECT_EQ(Manager().CurrentGun, RingFightManager::GunAfterFight);
        EXPECT_FALSE(Manager().RingFight);
        EXPECT_TRUE(Shown(ring->Enemy));
        EXPECT_FLOAT_EQ(boxer->_health, 100) << "ready for the next fight";
        EXPECT_FALSE(Manager().CallTimerStop);
        EXPECT_THAT(events,
                    testing::IsSupersetOf({"RingFight_Cutscene", "RingFight_Start", "RingFight_End"}));
        Walk(Outside);
        Step(2);
    }
}

class RingFightForAnAdvert : public RingFight {
protected:
    // Set after the base has built the ring and stepped once, which is early enough because the
    // robot still stands at Outside and has not met the trigger.
    RingFightForAnAdvert() {
        Remote().DirectBtnorPanel_FightRing = 0;
        Remote().FightRing_ONOFF_Ad = 1;
    }
};

TEST_F(RingFightForAnAdvert, WithNoVideoToWatchPlayGoesOnOutsideTheRing) {
    Walk(InRing);
    Step(2);
    ASSERT_TRUE(Shown(Ads().CoinsDialogBox1));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Ads().CoinsBoxTextHeading1->GetText(), "Fighting Ring");
    EXPECT_EQ(Ads().RewardText1->GetText(), "You have  Unlocked Envirment Car. ");

    Tap("WatchVideoBtn1");
    EXPECT_TRUE(Shown(Ads().VideoNotAvailableDialogBox1));
    Tap("CloseBtnADNotAvaible1");
    EXPECT_FALSE(Shown(Ads().VideoNotAvailableDialogBox1));
    EXPECT_FALSE(Shown(Ads().CoinsDialogBox1));
    EXPECT_EQ(Time::Scale(), 1);
    // Time runs again here. A fight begun on closing the dialog would have finished its 2 s intro
    // by now, so the hidden cutscene alone would prove little; the robot's visible controls and
    // the missing event settle it.
    Wait(3s);
    EXPECT_FALSE(Shown(ring->FightStartCutscene->Self()));
    EXPECT_TRUE(Shown(Robot().PlayerModel));
    EXPECT_TRUE(Shown(Robot().PlayerControles));
    EXPECT_THAT(events, testing::Not(testing::Contains("RingFight_Cutscene")));
}

}  // namespace

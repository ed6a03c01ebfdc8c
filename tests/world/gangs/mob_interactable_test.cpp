/*
 * Builds a gang of two pairs around a trigger and checks how it answers to being walked up to,
 * hit, bumped into, killed off and respawned. MobTrigger notices the player and shows the hint,
 * MobInteractable counts deaths and brings the gang home, and each gangster's
 * AggressiveHitDetector turns it and its partner hostile. The hint window and the respect flash
 * belong to the city manager, so the tests read them there.
 */
#include "world/gangs/mob_interactable.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/pools/parent_pool.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/enemies/enemy_ai_pre.h"

namespace {

// Two pairs at home spots in a row along x, with the player well away to the south.
class Gangs : public CityTest {
protected:
    // A pair is two neighbouring indices, 0 with 1 and 2 with 3, so loops over the gang run to 2 *
    // Pairs = 4.
    static constexpr int Pairs = 2;

    Gangs() {
        Begin();
        // Starts hidden, so that seeing it shown later proves that the gang's deaths brought it
        // up.
        Manager().RespectFlashText = AddHiddenObject("Respect");
        hero = AddObject("Hero", [](Object& hero) {
            hero.SetTag(tags::Player).SetPosition({0, 0, -30});
            hero.Add<Rigidbody>().MakeKinematic();
            hero.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
        });
        AddObject("Forms").Add<TransformationAnimationManager>().PlayerData[0].PlayerModel = hero;
        BuildGang();
        Step();
    }

    void BuildGang() {
        Object& object = AddObject("Gang");
        // A radius of 12 takes in the homes at x = 0 to 9 but not the hero, who waits 30 away.
        object.Add<SphereCollider>(12.f).MakeTrigger(layers::Zone);
        gang = object.Add<MobInteractable>();
        trigger = object.Add<MobTrigger>();
        trigger->MobBlip = object.AddChild("Blip");
        trigger->Particles = object.AddChild("Particles");
        // Equal to the number of gangsters, so the pool runs empty with the fourth death.
        gang->PoolSize = 2 * Pairs;
        for (int i = 0; i < 2 * Pairs; ++i) {
            const Vec3 home(3.f * i, 0, 0);
            gang->GangsterPositions.push_back(object.AddChild("Home" + std::to_string(i)).SetPosition(home));
            Object& body = object.AddChild("Gangster" + std::to_string(i)).SetPosition(home);
            body.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
            body.Add<ParentPool>().MobTriggerPool = gang;
            auto& ai = body.Add<EnemyAIPre>();
            ai.Gun = body.AddChild("Gun");
            // Peaceful() demands a switched-off AI, so it must not be running before anyone
            // provokes the gangster.
            ai.Disable();
            auto& detector = body.Add<AggressiveHitDetector>();
            detector.EnemyIntelligence = ai;
            // The gun itself is given no position, so finding it at these coordinates later shows
            // that it was drawn.
            detector.GunDrawTransform = body.AddChild("DrawnGun").SetLocalPosition({0.3f, 1.2f, 0.4f});
            detector.CrossHair = body.AddHiddenChild("CrossHair");
            detector.MapSprite = body.AddHiddenChild("MapSprite");
            detector.DangerCanvas = body.AddChild("Danger");
            gang->Gangsters.push_back(body);
            detectors.push_back(detector);
        }
        // Needs a loop of its own, because gangster 0 is built before its partner exists. i ^ 1
        // flips the lowest bit: 0 and 1 swap, and so do 2 and 3.
        for (int i = 0; i < 2 * Pairs; ++i) detectors[i]->PairGangster = detectors[i ^ 1]->Self();
    }

    bool Aggressive(int i) const {
        const AggressiveHitDetector& g = *detectors[i];
        return g.CollisionDetected && g.EnemyIntelligence->IsEnabled() && g.CrossHair->IsShown() &&
               g.MapSprite->IsShown() && !g.DangerCanvas->IsShown();
    }
    // Not the plain opposite of Aggressive: a gangster that has changed only halfway, say with its
    // AI on but no cross-hair, fails both.
    bool Peaceful(int i) const {
        const AggressiveHitDetector& g = *detectors[i];
        return !g.CollisionDetected && !g.EnemyIntelligence->IsEnabled() && g.DangerCanvas->IsShown();
    }

    void WalkIn() {
        // The hero is teleported rather than walked, so both helpers run two frames for the
        // overlap to be noticed.
        hero->SetPosition(gang->Self().Position());
        Step(2);
    }
    void WalkOut() {
        hero->SetPosition({0, 0, -30});
        Step(2);
    }
    bool HintShown() const { return Manager().InteractableTutorialWindow->IsShown(); }

    Ref<Object> hero;
    Ref<MobInteractable> gang;
    Ref<MobTrigger> trigger;
    std::vector<Ref<AggressiveHitDetector>> detectors;
};

TEST_F(Gangs, WalkingInShowsTheGangHintOnceUntilTheGangIsReArmed) {
    WalkIn();
    EXPECT_TRUE(HintShown());
    // Compares just the 22 characters of the opening, so the rest of the hint can be reworded.
    EXPECT_EQ(Manager().InteractableTutorialText->GetText().substr(0, 22), "If You Hit Or Run Into");
    EXPECT_TRUE(trigger->CurrentActiveMob);
    EXPECT_FALSE(trigger->MobBlip->IsShown());
    for (int i = 0; i < 2 * Pairs; ++i) EXPECT_TRUE(Peaceful(i)) << "walking in does not provoke them";

    // Closed by hand, so that an open window after the second entry could only mean a repeated
    // hint.
    Manager().InteractableTutorialWindow->Hide();
    WalkOut();
    WalkIn();
    EXPECT_FALSE(HintShown());

    trigger->ReinstateTrigger();
    EXPECT_TRUE(trigger->MobBlip->IsShown());
    EXPECT_TRUE(trigger->Particles->IsShown());
    Step();
    EXPECT_TRUE(HintShown()) << "standing inside a re-armed trigger counts as a fresh entry";
}

TEST_F(Gangs, OneHitArmsThePairAndDrawsItsGunsWhileTheOtherPairStaysPeaceful) {
    // The blow lands on gangster 1 alone; gangster 0 has to follow through PairGangster.
    detectors[1]->ManualCollision();
    EXPECT_TRUE(Aggressive(0));
    EXPECT_TRUE(Aggressive(1));
    EXPECT_TRUE(detectors[0]->SupportEnemy && detectors[1]->SupportEnemy);
    EXPECT_TRUE(Peaceful(2));
    EXPECT_TRUE(Peaceful(3));
    EXPECT_FALSE(trigger->Particles->IsShown());
    EXPECT_THAT(detectors[0]->EnemyIntelligence->Gun->LocalPosition(), IsNear(Vec3(0.3f, 1.2f, 0.4f)));
    // Turned to the player, who stands to the south.
    EXPECT_THAT(detectors[0]->Self().Forward(), IsNear(Vec3(0, 0, -1), 0.05f));
}

TEST_F(Gangs, BumpingIntoAGangsterArmsIt) {
    Object& ground = AddObject("Ground");
    // One unit high and centred at -0.5, so its top lies at y = 0, where the gangsters stand.
    ground.Add<BoxCollider>(Vec3(40, 1, 40), Vec3(0, -0.5f, 0));
    Object& gangster = detectors[2]->Self();
    // BuildGang gives the gangsters no rigidbody. This one is dynamic and rests on the ground,
    // with its rotation frozen so that it stays upright.
    gangster.Add<Rigidbody>().SetConstraints(Freeze::Rotation);
    Step(5);
    // Two capsules of radius 0.4 touch at a distance of 0.8, so 0.7 makes them overlap by 0.1.
    hero->SetPosition(gangster.Position() + Vec3(0, 0, -0.7f));
    Step(5);
    EXPECT_TRUE(Aggressive(2));
    EXPECT_TRUE(Aggressive(3));
    EXPECT_TRUE(Peaceful(0));
}

TEST_F(Gangs, TheRespectFlashComesWhenAsManyHaveDiedAsThePoolHolds) {
    // Three deaths out of four must change nothing; the fourth raises the flash and sets the count
    // back to 0 for the next round.
    for (int i = 0; i < 2 * Pairs - 1; ++i) gang->RegisterPoolDeath();
    EXPECT_FALSE(Manager().RespectFlashText->IsShown());
    EXPECT_FALSE(gang->PoolEmpty);
    gang->RegisterPoolDeath();
    EXPECT_TRUE(Manager().RespectFlashText->IsShown());
    EXPECT_TRUE(gang->PoolEmpty);
    EXPECT_EQ(gang->DeathCount, 0);
}

TEST_F(Gangs, AWipedOutGangComesBackAtHomeWithItsBlipAndParticles) {
    WalkIn();
    detectors[0]->ManualCollision();
    for (int i = 0; i < 2 * Pairs; ++i) {
        Object& body = detectors[i]->Self();
        // Each body is moved, turned and hidden, so that the respawn has place, facing and
        // visibility to restore.
        body.SetPosition(body.Position() + Vec3(5, 0, 7));
        body.SetWorldEuler({0, 90, 0});
        body.Hide();
    }
    // A re-armed trigger takes someone standing inside it as a fresh entry, so the hero leaves
    // before the respawn and the WalkIn at the end is a real one.
    WalkOut();
    gang->RespawnGangsters();
    EXPECT_FALSE(trigger->Once);
    EXPECT_FALSE(trigger->CurrentActiveMob);
    EXPECT_TRUE(trigger->MobBlip->IsShown());
    EXPECT_TRUE(trigger->Particles->IsShown());
    for (int i = 0; i < 2 * Pairs; ++i) {
        const Object& body = *gang->Gangsters[i];
        EXPECT_TRUE(body.IsActive());
        EXPECT_THAT(body.Position(), IsNear(Vec3(3.f * i, 0, 0)));
        EXPECT_THAT(body.Forward(), IsNear(Vec3(0, 0, 1)));
    }
    WalkIn();
    EXPECT_TRUE(trigger->CurrentActiveMob) << "the trigger works again";
}

}  // namespace

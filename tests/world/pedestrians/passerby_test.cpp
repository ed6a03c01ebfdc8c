/*
 * Follows one spawned passer-by through walking, halting for the hero, falling over, turning into
 * a shooter, dying and being reset. The fixture holds a reference to each of its parts because
 * they switch one another on and off: a touch seen by the detector either knocks it over or hands
 * control from mover and navigator to the shooter, a death stops them, and CivilianHealth::Reset
 * restores the walk. The hero's position is what the tests steer with; stored coins and the zone's
 * TrafficLoss show what a death reports.
 */
#include "content/population/pedestrians.h"
#include "core/settings/keys.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemy_fixture.h"
#include "world/pedestrians/character_hit_detector.h"
#include "world/pedestrians/civilian_health.h"
#include "world/pedestrians/human_ai.h"
#include "world/spawning/life_spawner.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

// A straight pavement of way-points down the z axis, a passer-by of the city walking it towards -z from its
// far end, its zone, and the hero standing aside until a test puts it in the way.
class Passerby : public EnemyTest {
protected:
    // A fixed seed, so that each test meets the same person.
    static constexpr uint32_t PersonSeed = 2;
    static constexpr float PavementStart = 20;
    static constexpr Vec3 Aside{30, HeroHeight, 0};

    Passerby() {
        // EnemyTest leaves the hero at the origin, right on the pavement, so it has to move before
        // the walker sets out.
        hero->SetPosition(Aside);
        Object& pavement = AddObject("Pavement");
        // The points lie at z = 20, 10, 0, -10 and -20. Each is linked both ways to the one before
        // it, since a walker that turns back needs the previous point.
        for (int i = 0; i < 5; ++i) {
            auto& point =
                pavement.AddChild("WayPoint").SetPosition({0, 0, PavementStart - 10.f * i}).Add<WayPoint>();
            // Keeps the route on the line x = 0, which the position check of the first test relies
            // on.
            point.Width = 0;
            if (!points.empty()) {
                point.PreviousWayPoint = points.back();
                points.back()->NextWayPoint = point;
            }
            points.push_back(point);
        }
        zone = AddObject("Zone").Add<LifeSpawner>();
        zone->NumberToSpawn = 10;
        walker = &Spawn(population::Passerby(PersonSeed), points[0]->Position(), LookRotation({0, 0, -1}));
        // Links the walker to its zone, where the death tests look for the loss.
        walker->Get<LifeParent>()->MyParent = zone->Self();
        navigator = walker->Get<WayPointNavigator>();
        // It stands on points[0] already, so its first target is the one after.
        navigator->CurrentWayPoint = points[1];
        mover = walker->Get<CharacterNavigationController>();
        health = walker->Get<CivilianHealth>();
        ai = health->Intelligence;
        detector = walker->Get<CharacterHitDetector>();
        shooter = walker->Get<EnemyAIPre>();
        animator = walker->Get<Animator>();
        Step();
    }

    // Walks it until it halts for the hero; the frames that took.
    int WalkUntilItStops(int limit = 1200) {
        return FramesUntil([&] { return mover->HurdleAhead; }, limit);
    }

    // The hero steps into its contact box from `side` (+1 in front of it, -1 behind).
    void Bump(float side) {
        const Vec3 at = walker->Position() + walker->Forward() * (.5f * side);
        // The walker's position is at ground level, so the hero's own height is put in instead of
        // being copied.
        hero->SetPosition({at.x, HeroHeight, at.z});
        Step();
    }

    static int Coins() { return Settings::GetInt(keys::Coins); }

    std::vector<Ref<WayPoint>> points;
    Ref<LifeSpawner> zone;
    Object* walker = nullptr;
    Ref<WayPointNavigator> navigator;
    Ref<CharacterNavigationController> mover;
    Ref<CivilianHealth> health;
    Ref<HumanAI> ai;
    Ref<CharacterHitDetector> detector;
    Ref<EnemyAIPre> shooter;
    Ref<Animator> animator;
};

TEST_F(Passerby, ItWalksItsPavementWithItsGunHidden) {
    EXPECT_FALSE(shooter->Gun->IsActive());
    EXPECT_FALSE(shooter->IsEnabled());
    Wait(10s);
    EXPECT_THAT(walker->Position(), IsNear(Vec3(0, 0, PavementStart - 10 * population::PasserbyPace), .2f));
    EXPECT_TRUE(animator->IsIn("Walk"));
    // Ten seconds have taken it past points[1] at z = 10 but not yet to points[2] at z = 0, which
    // is now its target.
    EXPECT_EQ(navigator->CurrentWayPoint, points[2]);
}

TEST_F(Passerby, ItStopsBeforeTheHeroTurnsBackAndStopsAgainOnlyIfTheHeroIsStillClose) {
    hero->SetPosition({0, HeroHeight, 0});
    WalkUntilItStops();
    // WalkUntilItStops also returns when its frames run out, so the halt itself has to be
    // asserted.
    ASSERT_TRUE(mover->HurdleAhead);
    EXPECT_LT(ai->Distance, ai->StoppingDistance);
    EXPECT_GT(walker->Position().z, 1.5f) << "it stops short of the hero";
    const Vec3 stoppedAt = walker->Position();

    // The frame in which it halted counts as the first. FramesBeforeTurning - 2 more leave it one
    // short, and the single step after that turns it.
    Step(HumanAI::FramesBeforeTurning - 2);
    EXPECT_EQ(navigator->Direction, 0) << "it waits";
    Step();
    // Direction 0 walks along NextWayPoint and 1 along PreviousWayPoint, so its target changes
    // from points[2] back to points[1], at a greater z.
    EXPECT_EQ(navigator->Direction, 1);
    EXPECT_EQ(navigator->CurrentWayPoint, points[1]) << "it heads back the way it came";
    EXPECT_GT(mover->Destination.z, walker->Position().z);
    EXPECT_TRUE(ai->Turn);

    // Back on its way for ten frames without looking, then it stops again: the hero is still close.
    Step();
    EXPECT_FALSE(mover->HurdleAhead);
    EXPECT_EQ(FramesUntil([&] { return mover->HurdleAhead; }, 30), HumanAI::FramesBeforeTurning);
    // A different place, so it really walked between the two halts.
    EXPECT_GT(Distance(walker->Position(), stoppedAt), .1f);

    // This time the hero walks off while it turns, and it goes on its way.
    Step(HumanAI::FramesBeforeTurning);
    hero->SetPosition(Aside);
    Step(60);
    EXPECT_FALSE(mover->HurdleAhead);
    EXPECT_FALSE(ai->Stop);
    EXPECT_TRUE(animator->IsIn("Walk"));
}

// One way of being touched: `from` ends up in the test's name and so may hold only letters, digits
// and underscores, `side` goes to Bump, and `state` is the animation expected.
struct Fall {
    const char* from;
    float side;
    const char* state;
};

// Passerby is a test fixture already, so only the parameter interface is added; TestWithParam
// would bring in testing::Test a second time.
class PasserbyFalls : public Passerby, public testing::WithParamInterface<Fall> {};

// A touch lasts 120 frames; a peaceful passer-by goes over away from the hero.
TEST_P(PasserbyFalls, AwayFromTheHeroForOneTouch) {
    // Left on, the same touch would turn it into a shooter instead of knocking it over.
    ai->HostileBehaviour = false;
    Step(30);
    Bump(GetParam().side);
    EXPECT_TRUE(ai->Hit);
    EXPECT_TRUE(detector->Once);
    Step(2);
    EXPECT_TRUE(animator->IsIn(GetParam().state));
    EXPECT_FALSE(shooter->IsEnabled());

    hero->SetPosition(Aside);
    // Bump ran one frame and the check above two, so 116 more make 119 of the 120 and the touch
    // still holds. The next two frames carry it past the end.
    Step(CharacterHitDetector::TouchFrames - 4);
    EXPECT_TRUE(ai->Hit);
    Step(2);
    EXPECT_FALSE(ai->Hit);
    EXPECT_FALSE(detector->Once);
    Wait(5s);
    EXPECT_TRUE(animator->IsIn("Walk")) << "it got up and walked on";
}

INSTANTIATE_TEST_SUITE_P(Touched, PasserbyFalls,
                         testing::Values(Fall{"InFront", 1, "FallBack"}, Fall{"Behind", -1, "FallFront"}),
                         [](const auto& info) { return std::string(info.param.from); });

TEST_F(Passerby, ATouchTurnsItIntoAShooterThatChasesAndHurtsTheHero) {
    Step(30);
    Bump(1);
    EXPECT_TRUE(ai->IsNowHostile && ai->OnVengence);
    // The reactions sit on an object of their own, which can be switched off while the walker
    // stays active and shoots.
    EXPECT_FALSE(ai->Self().IsActive()) << "its reactions are done with";
    EXPECT_FALSE(mover->IsEnabled() || navigator->IsEnabled() || detector->IsEnabled());
    EXPECT_TRUE(shooter->IsEnabled());
    EXPECT_TRUE(shooter->AI->IsEnabled());
    EXPECT_TRUE(shooter->Gun->IsActive());
    // The box that Bump steps into gives way to the sphere; a reset swaps them back.
    EXPECT_TRUE(walker->Get<SphereCollider>()->IsEnabled());
    EXPECT_FALSE(walker->Get<BoxCollider>()->IsEnabled());

    // It shoots on every round of its clip.
    FramesUntil([&] { return Hurt() > 0; }, 240);
    EXPECT_GT(Hurt(), 0);
    // A second, higher reading is needed to show that the shooting goes on after the first hit.
    const int firstShots = Hurt();
    Wait(2s);
    EXPECT_GT(Hurt(), firstShots);

    // The hero runs; it gives chase on the navigation mesh.
    hero->SetPosition({0, HeroHeight, -40});
    const Vec3 before = walker->Position();
    Wait(3s);
    // Both distances are measured to the hero's new place, so the teleport does not count as
    // ground gained: the walker itself must close more than 3.
    EXPECT_LT(Distance(walker->Position(), hero->Position()), Distance(before, hero->Position()) - 3);
}

TEST_F(Passerby, ADeathPaysOnceReportsTheLossAndLeavesTheCorpse) {
    health->OnHit();
    EXPECT_EQ(health->Health, 50);
    EXPECT_FALSE(health->IsDead);
    // Goes in as a message to the whole object rather than a direct call, so it also shows that
    // shots reach the health. It takes the remaining 50.
    walker->Send(&ShotReceiver::OnHit, RaycastHit{});
    EXPECT_TRUE(health->IsDead);
    // Blows on the dead body, through the two other ways in, must neither pay nor report a loss
    // again.
    health->ApplyDamage(80.9f, false);
    health->DealDamage(50);
    EXPECT_EQ(Coins(), CivilianHealth::KillReward);
    EXPECT_EQ(zone->TrafficLoss, 1);
    EXPECT_TRUE(health->DeathDoll->IsActive());
    EXPECT_FALSE(health->CharacterRenderer->IsEnabled());
    EXPECT_FALSE(walker->Get<CapsuleCollider>()->IsEnabled());
    EXPECT_FALSE(mover->IsEnabled() || navigator->IsEnabled() || animator->IsEnabled());
    // The corpse must not move at all in the next 30 frames, hence the exact comparison.
    const Vec3 where = walker->Position();
    Step(30);
    EXPECT_EQ(walker->Position(), where);
}

TEST_F(Passerby, AKickThrowsTheDoubleAlongItAndPaysNothing) {
    Step(10);
    // Across the pavement, so speed along x comes from the kick and not from its walk along z.
    const Vec3 along = Normalized(Vec3(1, .3f, 0));
    health->DieFromExternalForce(along, 10);
    // Damage after the kick must not turn the unpaid death into a paid one.
    health->DealDamage(100);
    EXPECT_TRUE(health->IsDead);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(zone->TrafficLoss, 1);
    // A kick shows the body double, where a shot shows the death doll.
    EXPECT_FALSE(health->DeathDoll->IsActive());
    EXPECT_TRUE(health->BodyDouble->IsActive());
    Step(2);
    const Vec3 flight = health->BodyDouble->Child(0)->Get<Rigidbody>()->Velocity();
    EXPECT_GT(flight.x, 10);
    EXPECT_NEAR(flight.z, 0, .5f);
}

TEST_F(Passerby, AResetBringsBackAPeacefulWalker) {
    Step(30);
    Bump(1);
    health->DealDamage(100);
    EXPECT_FALSE(shooter->IsEnabled());
    EXPECT_FALSE(shooter->Gun->IsActive());
    // The hero has to be out of its contact box before the reset, or a new touch could turn it
    // hostile again.
    hero->SetPosition(Aside);
    Step(10);

    // Reset is not relied on for the route: the place and the next way-point are set here, and
    // UpdateDirection comes last, when both are known.
    walker->SetPosition(points[0]->Position());
    navigator->CurrentWayPoint = points[1];
    health->Reset();
    navigator->UpdateDirection();
    EXPECT_EQ(health->Health, 100);
    EXPECT_FALSE(health->IsDead);
    EXPECT_FALSE(ai->IsNowHostile || ai->OnVengence);
    EXPECT_TRUE(ai->Self().IsActive() && ai->IsEnabled());
    EXPECT_TRUE(detector->IsEnabled());
    EXPECT_TRUE(health->CharacterRenderer->IsEnabled());
    EXPECT_FALSE(health->DeathDoll->IsActive());
    EXPECT_FALSE(walker->Get<SphereCollider>()->IsEnabled());
    EXPECT_TRUE(walker->Get<BoxCollider>()->IsEnabled());
    Wait(3s);
    EXPECT_TRUE(animator->IsIn("Walk"));
    EXPECT_LT(walker->Position().z, PavementStart - 3);
    EXPECT_NEAR(walker->Position().y, 0, .01f) << "it walks on its pavement, not under physics";

    health->DealDamage(100);
    // The death before the reset paid the first reward, so the total is two.
    EXPECT_EQ(Coins(), 2 * CivilianHealth::KillReward) << "a second life pays again";
}

}  // namespace

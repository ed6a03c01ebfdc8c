/*
 * Launches shots, debris and thrown props in a small scene and measures the harm as hit points
 * lost by the hero or by soldiers. The enemy shot, the generic projectile and the prop do their
 * work by touch, while debris bursts on a strike or when its fuse runs out. The scene is laid out
 * so that travel times and distances decide the outcome, and the waits sit just before and just
 * after the expected moment. Pooled objects are also hidden and shown again, to check that a
 * second flight starts afresh.
 */
#include "combat/projectiles/exploding_piece.h"
#include "combat/projectiles/projectile_move_script.h"
#include "combat/projectiles/thrown_damage.h"
#include "core/pools/parent_pool.h"
#include "platform/scene/find.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/enemy_fixture.h"

namespace {

// The hero at the origin of the city's ground, and enemies of 1000 hit points where the tests put them.
class Projectiles : public EnemyTest {
protected:
    static constexpr float Full = 1000;

    // With a parent the soldier becomes its child, yet `at` is still a world position, because
    // SetPosition() is used and not SetLocalPosition().
    static Object& AddSoldier(Vec3 at, Object* parent = nullptr) {
        const Template build = [](Object& enemy) {
            enemy.SetTag(tags::Enemy);
            enemy.Add<BoxCollider>(Vec3(.6f, 1.8f, .6f));
            enemy.Add<EnemyAIPre>();
            enemy.Add<EnemyHealth>().maxHealth = Full;
        };
        Object& soldier = parent ? parent->AddChild("Soldier", build) : AddObject("Soldier", build);
        return soldier.SetPosition(at);
    }

    // Holds only for enemies made by AddSoldier(), which start at Full.
    static float Taken(const Object& enemy) { return Full - enemy.Get<EnemyHealth>()->Health; }

    // A rock at `at`, falling onto nothing.
    static whenCollied& AddRock(Vec3 at) {
        Object& rock = AddObject("Rock").SetPosition(at);
        rock.Add<SphereCollider>(.3f);
        // Without gravity the rock hangs where it is put, so only its fuse can set it off unless a
        // test turns gravity on.
        rock.Add<Rigidbody>().SetGravity(false);
        auto& debris = rock.Add<whenCollied>();
        debris.Damage = 30;
        // The pieces are an empty object with a known name, so FindNamed() can tell whether a
        // strike has scattered them.
        debris.pieces = Template("Rubble", [](Object&) {});
        return debris;
    }
};

TEST_F(Projectiles, AShotStoppedByAWallStillHurtsTheHeroEachTimeHeWalksIntoIt) {
    AddObject("Wall").SetPosition({0, 1, 5}).Add<BoxCollider>(Vec3(4, 4, .5f));
    Object& shot = AddObject("Shot", [](Object& shot) {
        // Turned by 180 degrees, the shot flies from z 10 towards the wall, whose near face is at
        // 5 + .25 = 5.25. At speed 20 it gets there in about a quarter of a second.
        shot.SetPosition({0, 1, 10}).SetWorldEuler({0, 180, 0});
        shot.Add<Rigidbody>().SetGravity(false);
        shot.Add<SphereCollider>(.2f).MakeTrigger();
        shot.Add<ProjectileMoveScript>().speed = 20;
    });
    auto& script = *shot.Get<ProjectileMoveScript>();
    Wait(0.5s);
    EXPECT_TRUE(script.collided);
    EXPECT_EQ(script.speed, 0);
    EXPECT_NEAR(shot.Position().z, 5.25f, .5f) << "stopped at the wall";
    EXPECT_EQ(Hurt(), 0);

    for (int visit = 1; visit <= 2; ++visit) {
        hero->SetPosition(shot.Position() + Vec3(0, -HeroHeight + .2f, .3f));
        Step(2);
        EXPECT_EQ(Hurt(), 20 * visit);
        // The hero has to leave the shot before the next visit, since the harm is done on entering
        // it: 20 after the first visit and 40 after the second.
        hero->SetPosition({0, HeroHeight, 0});
        Step(2);
    }
}

// A trail left unset in a pooled shot loses only the trails after it, not the flight.
TEST_F(Projectiles, APooledShotFliesAgainEachTimeItIsSentOutEvenWithATrailMissing) {
    Object& shot = AddHiddenObject("Shot", [](Object& shot) {
        shot.SetPosition({0, 1, 10});
        shot.Add<Rigidbody>().SetGravity(false);
        shot.Add<SphereCollider>(.2f).MakeTrigger();
        auto& script = shot.Add<ProjectileMoveScript>();
        script.UpdateParticlesOnEnable = true;
        script.speed = 10;
        // One empty reference stands for the trail that was left unset.
        script.trails = {Ref<Object>()};
    });
    shot.Show();
    Wait(0.5s);
    // Ten units a second for half a second takes the shot from z 10 to z 15.
    EXPECT_NEAR(shot.Position().z, 15, .3f);
    // The strike is set by hand; hiding and showing the shot, as a pool would, has to clear it.
    shot.Get<ProjectileMoveScript>()->collided = true;
    shot.Hide();
    shot.Show();
    EXPECT_FALSE(shot.Get<ProjectileMoveScript>()->collided) << "ready to strike again";
}

TEST_F(Projectiles, DebrisThatTouchesNothingBlowsUpAfterTenSecondsAndHurtsTheTenNearest) {
    std::vector<Ref<Object>> ring;
    for (int i = 0; i < 11; ++i) {
        const float angle = Radians(360.f * i / 11);
        // Soldier i stands at a distance of 5 + i, each in its own direction, so no two are
        // equally far away. The last one, at 15, is the eleventh nearest.
        ring.push_back(AddSoldier(Vec3(std::sin(angle), 0, std::cos(angle)) * (5.f + i) + Vec3(0, 1, 60)));
    }
    AddRock({0, 1, 60});
    Wait(9.9s);
    EXPECT_EQ(Taken(*ring.front()), 0);
    Wait(0.2s);
    std::vector<float> taken;
    for (const Ref<Object>& soldier : ring) taken.push_back(Taken(*soldier));
    EXPECT_THAT(taken, testing::ElementsAre(30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 0))
        << "the farthest is spared";
    EXPECT_FALSE(FindNamed("Rubble")) << "a fuse leaves no pieces: only a strike does";
    EXPECT_TRUE(FindNamed("Rock"));
    Wait(1s);
    EXPECT_FALSE(FindNamed("Rock")) << "gone a second later";
}

TEST_F(Projectiles, DebrisSparesItsThrowerButNotWhatTheThrowerHolds) {
    Object& thrower = AddSoldier({2, 1, 60});
    // A child of the thrower has its own health and does not count as the owner, so it takes the
    // full 30.
    Object& held = AddSoldier({2, 1, 61}, &thrower);
    Object& shielded = AddSoldier({-2, 1, 60}).SetTag(tags::Police);
    whenCollied& debris = AddRock({0, 5, 60});
    debris.Owner = thrower;
    debris.IgnoreTag = {tags::Police};
    // This rock has to fall: from a height of 5 it meets the floor, whose top is at .1, well
    // within the wait.
    debris.Self().Get<Rigidbody>()->SetGravity(true);
    AddObject("Floor").SetPosition({0, 0, 60}).Add<BoxCollider>(Vec3(10, .2f, 10));
    Wait(1.5s);
    EXPECT_EQ(Taken(thrower), 0);
    EXPECT_EQ(Taken(held), 30);
    EXPECT_EQ(Taken(shielded), 0) << "an ignored tag";
    EXPECT_TRUE(FindNamed("Rubble")) << "burst on the floor, long before its fuse";
}

TEST_F(Projectiles, TheGenericProjectileBurnsTheFirstThingItStrikesAndRetires) {
    Object& soldier = AddSoldier({0, 1, 30});
    soldier.Add<Rigidbody>().MakeKinematic();
    Object& bolt = AddObject("Bolt", [](Object& bolt) {
        bolt.SetPosition({0, 1, 25});
        bolt.Add<SphereCollider>(.2f);
        bolt.Add<Rigidbody>().SetGravity(false);
        bolt.Add<Zorvik::ProjectileMover>();
    });
    bolt.Get<Rigidbody>()->SetVelocity({0, 0, 20});
    Wait(0.5s);
    // The amount is the enemy's own constant for a hit; the bolt is given no damage of its own
    // here.
    EXPECT_EQ(Taken(soldier), EnemyHealth::HitBoxDamage);
    EXPECT_FALSE(bolt.IsActive());

    // The bolt was only switched off, so it can be sent out again. High up and at rest it strikes
    // nothing, which leaves the flight time, between 7.9 and 8.1 s after it is shown, to end it.
    bolt.SetPosition({0, 50, 0});
    bolt.Show();
    bolt.Get<Rigidbody>()->SetVelocity({0, 0, 0});
    Wait(7.9s);
    EXPECT_TRUE(bolt.IsActive());
    Wait(0.2s);
    EXPECT_FALSE(bolt.IsActive()) << "out of flight time";
}

TEST_F(Projectiles, AThrownPropHurtsOnlyWhileItIsSwitchedOn) {
    Object& soldier = AddSoldier({0, 1, 30});
    soldier.Add<Rigidbody>().MakeKinematic();
    soldier.Add<ParentPool>();
    Object& crate = AddObject("Crate", [](Object& crate) {
        crate.SetPosition({0, 1, 28});
        crate.Add<BoxCollider>(Vec3(.5f));
        crate.Add<Rigidbody>().SetGravity(false);
        crate.Add<ApplyDamageToEnemyOnTrigger>().Disable();
    });
    crate.Get<Rigidbody>()->SetVelocity({0, 0, 10});
    Wait(0.5s);
    EXPECT_EQ(Taken(soldier), 0);

    // The same throw is repeated from the same place and at the same speed, so the switched-on
    // component is what makes the difference.
    crate.SetPosition({0, 1, 28});
    crate.Get<ApplyDamageToEnemyOnTrigger>()->Enable();
    crate.Get<Rigidbody>()->SetVelocity({0, 0, 10});
    Wait(0.5s);
    EXPECT_EQ(Taken(soldier), 300);
}

}  // namespace

/*
 * Puts tagged targets inside a sphere trigger that starts hidden, shows it, and reads the result
 * as health lost. Most tests build a target, then the collider, and set its amounts while it is
 * still hidden and can touch nothing. Whether a blow lands on entering or on staying, and how
 * often, follows from the physics steps that run after that, so the number of steps is part of
 * what is checked. The last test swaps soldiers for cars and also reads the shared manager, which
 * holds the traffic robot and whether it is out.
 */
#include "combat/routing/attack_colliders.h"

#include "combat/routing/damage_triggers.h"
#include "platform/scene/spawn.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/enemy_fixture.h"
#include "world/traffic/traffic_car_behavior.h"
#include "world/traffic/traffic_car_health.h"
#include "world/traffic/traffic_robot.h"
#include "world/waypoints/character_navigation_controller.h"

namespace {

// Enemies standing in a row ahead of the hero, and a switched-off attack collider that covers them all.
class AttackColliders : public EnemyTest {
protected:
    // Both the starting health and the base that Taken subtracts from, so the two have to stay the
    // same number.
    static constexpr float Full = 5000;

    // The tag is a parameter because routing goes by tag: the same body and health can stand in as
    // an enemy, a player or a dragon.
    Object& AddSoldier(Vec3 at, const char* tag = tags::Enemy) {
        return AddObject("Soldier", [=](Object& enemy) {
            enemy.SetTag(tag).SetPosition(at);
            enemy.Add<Rigidbody>().MakeKinematic();
            enemy.Add<BoxCollider>(Vec3(.6f, 1.8f, .6f));
            enemy.Add<EnemyAIPre>();
            enemy.Add<EnemyHealth>().maxHealth = Full;
        });
    }

    // Comes back hidden, so the caller can set damage and tag before the first contact. With
    // radius 6 around x 0 it covers a row from x -2 to 2; call Self().Show() to let it strike.
    template <class T>
    T& AddCollider(const char* tag, float radius = 6) {
        Object& blow = AddHiddenObject("Blow").SetTag(tag).SetPosition({0, 1, 20});
        blow.Add<Rigidbody>().MakeKinematic();
        blow.Add<SphereCollider>(radius).MakeTrigger();
        return blow.Add<T>();
    }

    static float Taken(const Object& enemy) { return Full - enemy.Get<EnemyHealth>()->Health; }
};

TEST_F(AttackColliders, ASmashHitsOneEnemyInEachActivation) {
    std::vector<Ref<Object>> row;
    for (float x : {-2.f, 0.f, 2.f}) row.push_back(AddSoldier({x, 1, 20}));
    auto& smash = AddCollider<SmashCollider>(tags::SmashCollider);
    smash.SmashDamage = 300;
    smash.Self().Show();
    Wait(0.3s);
    const auto total = [&] {
        float sum = 0;
        for (const Ref<Object>& enemy : row) sum += Taken(*enemy);
        return sum;
    };
    // The sum is compared because it does not matter which of the three is struck first. Had each
    // been hit the total would be 900, and a second hit on the same one would make it 600.
    EXPECT_EQ(total(), 300) << "one of the three, once, though all stay inside";
    EXPECT_TRUE(smash.Once);

    // Hiding is what arms the collider again: Once drops back to false, and the next Show is good
    // for one more blow, 300 + 300 = 600.
    smash.Self().Hide();
    EXPECT_FALSE(smash.Once);
    smash.Self().Show();
    Wait(0.3s);
    EXPECT_EQ(total(), 600);
}

TEST_F(AttackColliders, AColliderActsOnlyUnderItsFamilyTagAndKeepsLookingPastUnroutedTags) {
    Object& soldier = AddSoldier({0, 1, 20});
    // This one stands inside the sphere too. Touching it must not use up the collider's single
    // blow, or the soldier would be left unhurt.
    AddSoldier({1, 1, 20}, tags::Player);
    auto& energy = AddCollider<EnergyCollider>("");
    energy.EnergyDamage = 100;
    energy.Self().Show();
    Wait(0.2s);
    EXPECT_EQ(Taken(soldier), 0) << "lent out under another tag";

    // The soldier has been inside since the collider was shown, so no new enter contact comes
    // after the tag changes. The result is 100 and no more, though several steps pass.
    energy.Self().SetTag(tags::EnergyCollider);
    Wait(0.2s);
    EXPECT_EQ(Taken(soldier), 100) << "the stay contact finds it once tagged, past the player's tag";
}

TEST_F(AttackColliders, ADragonFeelsTheRoarOnlyWhileItStaysInside) {
    Object& dragon = AddSoldier({0, 1, 20}, tags::Dragon);
    auto& roar = AddCollider<RoarAttackDamage>("");
    roar.Damage = 10;
    roar.Self().Show();
    // A single step, to see the enter contact by itself before any stay contact follows.
    Step();
    EXPECT_EQ(Taken(dragon), 0) << "not as it enters";
    // Long enough for repeated stay contacts. Once keeps them to a single blow; a second would
    // read 4000.
    Wait(0.1s);
    EXPECT_EQ(Taken(dragon), 2000) << "the stay contact that follows, whatever the roar's own amount";
    EXPECT_TRUE(roar.Once);
}

TEST_F(AttackColliders, DogsBiteAnEnemyAtEveryStepItStaysAndFixedTriggersHitOnEntry) {
    Object& soldier = AddSoldier({0, 1, 20});
    Object& dogs = AddHiddenObject("Dogs").SetPosition({0, 1, 20});
    dogs.Add<Rigidbody>().MakeKinematic();
    dogs.Add<SphereCollider>(3.f).MakeTrigger();
    dogs.Add<Destroydogs_hit>();
    dogs.Show();
    // Each step bites for about 1, so five steps give about 5; the range allows one step either
    // way for when the contact begins.
    Step(5);
    const float bitten = Taken(soldier);
    EXPECT_GE(bitten, 4);
    EXPECT_LE(bitten, 6);

    Object& mine = AddHiddenObject("Mine").SetPosition({0, 1, 20});
    mine.Add<SphereCollider>(3.f).MakeTrigger();
    mine.Add<TriggerWithDestroy>().Damages = {250, 9};
    mine.Show();
    Step(5);
    // The dogs are still biting while the mine goes off, which adds the 5 to its 250. The
    // tolerance of 1.5 still tells the amounts apart: if the 9 were dealt as well, the loss would
    // be 264.
    EXPECT_NEAR(Taken(soldier) - bitten, 250 + 5, 1.5f) << "the first amount, once";
}

// A hostile car, kicked while no traffic robot is out, becomes the robot; once one is out, the next hostile
// car is only hurt and thrown.
TEST_F(AttackColliders, AKickedHostileCarBecomesTheRobotAndTheNextIsThrown) {
    Object& robot = AddHiddenObject("TrafficRobot");
    robot.Add<TrafficRobot>().EnemyRange = robot.AddChild("Range");
    // The kick looks for the robot on the shared manager, so it has to be set before the first car
    // is struck.
    Manager().TrafficRobot = robot;
    const auto addCar = [](Vec3 at) -> Object& {
        return AddObject("Car", [at](Object& car) {
            car.SetTag(tags::TrafficCar).SetPosition(at);
            car.Add<BoxCollider>(Vec3(2, 1.5f, 4));
            car.Add<Rigidbody>(1000.f).SetKinematic(true).SetConstraints(Freeze::Tilt);
            // The engine starts running so that the kick switching it off can be seen.
            car.Add<CharacterNavigationController>().EngineRunning = true;
            car.Add<TrafficCarHealth>().Health = 1000;
            car.Add<TrafficCarBehavior>();
        });
    };
    Object& first = addCar({0, 0, 20});
    auto& kick = AddCollider<KickCollider>(tags::KickCollider, 3);
    kick.KickDamage = 120;
    kick.KickStrength = 50000;
    kick.Self().Show();
    Step();
    EXPECT_TRUE(Manager().TrafficRobotActive);
    EXPECT_EQ(first.Get<TrafficCarHealth>()->Health, 1000) << "it takes no damage";
    EXPECT_FALSE(first.Get<CharacterNavigationController>()->EngineRunning);

    kick.Self().Hide();
    Wait(1s);
    Object& second = addCar({0, 0, 20});
    // A kinematic body does not answer to forces, so the second car must be freed before a throw
    // can show in its velocity.
    second.Get<Rigidbody>()->SetKinematic(false);
    Step();
    kick.Self().Show();
    Step(2);
    // 1000 - 120 = 880: one blow, though two steps pass with the kick shown.
    EXPECT_EQ(second.Get<TrafficCarHealth>()->Health, 880);
    EXPECT_TRUE(second.Get<TrafficCarHealth>()->ForceCollision) << "spinning";
    EXPECT_EQ(second.Get<Rigidbody>()->Constraints(), Freeze::None);
    EXPECT_GT(second.Get<Rigidbody>()->Velocity().z, 0) << "thrown along the hero's forward";
}

}  // namespace

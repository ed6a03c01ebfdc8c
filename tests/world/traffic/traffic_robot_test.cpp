/*
 * Checks the robot that a smashed car turns into as a fighter: how it wakes, walks up, strikes, is
 * pushed back, falls and dies. The fixture lays a road, places a hero and a robot from the
 * population code, and converts a car, so each test begins with the robot just starting to unfold.
 * For about a second it has no working mind, which is why tests wait that long before they fight
 * it. Blows reach it by three ways, the hit interface, a shot message and the damage routes, and
 * all draw on the same health.
 */
#include "world/traffic/traffic_robot.h"

#include "character/forms/transformation_animation_manager.h"
#include "combat/routing/damage_routes.h"
#include "content/population/traffic.h"
#include "core/layers.h"
#include "core/tags.h"
#include "gameplay/manager/city_fixture.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/traffic/traffic_car_behavior.h"

namespace {

using secret_mode::EnemyAI;
using secret_mode::HealthSystem;
using secret_mode::UNITSTATE;

// A hostile car on a road, the robot it will become, and the hero's robot form some way off.
class TrafficRobotFight : public CityTest {
protected:
    TrafficRobotFight() {
        Begin();
        KeepKillCoins();
        // The box is one metre thick and centred half a metre down, so its top lies at height 0,
        // where the characters stand. A robot that is knocked down needs this ground to land on.
        AddObject("Road").SetLayer(layers::Ground).Add<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -.5f, 0));
        hero = &AddObject("Robot").SetTag(tags::Player).SetLayer(layers::Player).SetPosition({0, 0, 20});
        // Kinematic, so that contact with the robot cannot shove the hero from the spot where a
        // test puts it.
        hero->Add<Rigidbody>().MakeKinematic();
        hero->Add<CapsuleCollider>(.4f, 1.9f, Vec3(0, .95f, 0));
        AddObject("Forms").Add<TransformationAnimationManager>().PlayerData[0].PlayerModel = *hero;
        robot = population::AddTrafficRobot(AddObject("Population"), Manager());
        // Every blow lands.
        robot->Get<EnemyAI>()->defendChance = 0;
        // The robot takes over this position when the car converts, so tests reckon distances from
        // x = 3.
        car = &AddObject("Car").SetTag(tags::TrafficCar).SetPosition({3, 0, 0});
        car->Add<TrafficCarBehavior>();
        Step();
        car->Get<TrafficCarBehavior>()->ConvertToRobot();
    }

    EnemyAI& Mind() const { return *robot->Get<EnemyAI>(); }
    int HeroHealth() const { return Manager().Health; }

    Object* hero = nullptr;
    Ref<Object> robot;
    Object* car = nullptr;
};

TEST_F(TrafficRobotFight, TheSmashedCarsRobotWakesToFightAndHurtsTheHero) {
    EXPECT_TRUE(robot->IsActive());
    EXPECT_THAT(robot->Position(), IsNear(Vec3(3, 0, 0)));
    Wait(.9s);
    EXPECT_FALSE(Mind().IsEnabled()) << "still unfolding";
    EXPECT_FALSE(robot->Get<NavAgent>()->IsEnabled());
    Wait(.1s);
    EXPECT_TRUE(Mind().IsEnabled());
    EXPECT_TRUE(robot->Get<CapsuleCollider>()->IsEnabled());

    // Five metres from the robot along x, so it has to walk before it can strike.
    hero->SetPosition({8, 0, .2f});
    const int before = HeroHealth();
    Wait(6s);
    EXPECT_LT(robot->Position().x, 8) << "it keeps to its side of the hero";
    EXPECT_GT(robot->Position().x, 5) << "it walked up";
    // The first second went into unfolding, so a time above 1 can only come from an attack made
    // after it woke.
    EXPECT_GT(Mind().lastAttackTime, 1) << "attacked";
    EXPECT_LT(HeroHealth(), before) << "its blows reach the city's hero";
}

TEST_F(TrafficRobotFight, AHitPushesItAwayFromTheHeroWhicheverWayTheHeroStands) {
    Wait(1s);
    // Square across the street's x: a push along x would be plain to see.
    hero->SetPosition({3, 0, 4});
    Step(2);
    const Vec3 before = robot->Position();
    // 100 staggers the robot without throwing it, as the next test shows, so the movement measured
    // is the push alone. With the hero at z = 4 and the robot near z = 0, away means towards
    // negative z.
    robot->Get<Zorvik::IHitable>()->ApplyDamage(100, false);
    Step(8);
    const Vec3 moved = robot->Position() - before;
    EXPECT_LT(moved.z, -.1f) << "back from the hero";
    EXPECT_NEAR(moved.x, 0, .05f) << "not sideways";
}

TEST_F(TrafficRobotFight, TheHerosFistsShotsAndSmashesFellItAndTheCityGoesOn) {
    Wait(1s);
    hero->SetPosition({5, 0, 0});
    HealthSystem& health = *robot->Get<HealthSystem>();
    const int full = health.CurrentHp;

    // A fist's hit box, and the shooter kit's bullet, find it as a receiver.
    robot->Get<Zorvik::IHitable>()->ApplyDamage(100, false);
    EXPECT_EQ(health.CurrentHp, full - 100);
    EXPECT_EQ(Mind().enemyState, UNITSTATE::HIT);
    // A shot takes 50 more, so the two hits together have cost 150.
    robot->Send(&ShotReceiver::OnHit, RaycastHit{});
    EXPECT_EQ(health.CurrentHp, full - 150);

    // A heavy blow throws it; it can be hit again once it lies on the road.
    Wait(.5s);
    robot->Get<Zorvik::IHitable>()->ApplyDamage(200, false);
    EXPECT_EQ(Mind().enemyState, UNITSTATE::KNOCKDOWN);
    // The fall takes as long as physics needs, so this polls frame by frame. The limit of 180
    // frames turns a robot that never lands into a failed expectation instead of an endless loop.
    for (int frame = 0; frame < 180 && Mind().enemyState != UNITSTATE::KNOCKDOWNGROUNDED; ++frame) Step();
    EXPECT_EQ(Mind().enemyState, UNITSTATE::KNOCKDOWNGROUNDED);

    // The tag road of the robot form's kicks reaches it too.
    routing::Route(*robot, {.router = routing::Router::Kick, .amount = 400});
    EXPECT_TRUE(Mind().isDead);
    EXPECT_EQ(Settings::GetInt(keys::Coins), TrafficRobot::DeathCoins);
    Wait(5s);
    // The reference turns false once its object is destroyed. The checks after it make sure that
    // the manager, the population and the hero did not go with it.
    EXPECT_FALSE(robot) << "it blinked out";
    EXPECT_TRUE(GameManager::Instance);
    EXPECT_TRUE(FindNamed("Population"));
    EXPECT_TRUE(hero->IsActive());
}

}  // namespace

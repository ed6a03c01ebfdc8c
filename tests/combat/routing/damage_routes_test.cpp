/*
 * Calls routing::Route directly on a target and compares what the target lost with the expected
 * amount, so no physics contact is needed: the kind of contact is just an argument. AddTarget
 * builds a target of one kind with 5000 health, Route picks the damage from the target, the router
 * and the contact, and Taken reads the loss back from whichever health component is there. One
 * test walks the whole table of cells. The others cover what a plain amount can't show, such as
 * death, blood, a throw, pooled and quest enemies, and a boss whose parts were switched off.
 */
#include "combat/routing/damage_routes.h"

#include "combat/damage/cut_mesh_on_death.h"
#include "core/pools/parent_pool.h"
#include "platform/kits/character_ai/character_ai.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/enemies/flying_tank_health.h"
#include "world/enemies/police_car_health.h"
#include "world/enemy_fixture.h"
#include "world/pedestrians/civilian_health.h"
#include "world/police/police_car_ai.h"
#include "world/traffic/traffic_car_behavior.h"
#include "world/traffic/traffic_car_health.h"
#include "world/traffic/traffic_car_wheel_rotator.h"
#include "world/waypoints/character_navigation_controller.h"

namespace {

using routing::Contact;
using routing::Router;

// What each kind of target starts with: enough that no fixed amount kills it, so that each row reads the
// plain amount taken.
constexpr int Full = 5000;
// The attacker's own amount (A, D or M), unlike any fixed one.
constexpr int Own = 7;

// A kind is a tag together with a set of components. Soldier and Fighter share the enemy tag but
// keep their health in different components, so the same router can treat them differently: a kick
// takes 7 from a soldier and nothing from a fighter.
enum class Kind { Soldier, Fighter, Dragon, Boss, Car, Parked, Walker, PoliceVan, Flyer, Droid };

// The switch has no default, so a compiler that warns about unhandled enum values can point at a
// kind added without a tag.
const char* TagOf(Kind kind) {
    switch (kind) {
        case Kind::Soldier:
        case Kind::Fighter: return tags::Enemy;
        case Kind::Dragon: return tags::Dragon;
        case Kind::Boss: return tags::BossEnemy;
        case Kind::Car: return tags::TrafficCar;
        case Kind::Parked: return tags::DummyCar;
        case Kind::Walker: return tags::NPC;
        case Kind::PoliceVan: return tags::Police;
        case Kind::Flyer: return tags::FlyingEnemy;
        case Kind::Droid: return tags::BotsAI;
    }
    // Reached only by a value outside the enum; each named kind returns above.
    return "";
}

// A target of that tag with its health; `Taken` reads how much it lost.
class Routes : public EnemyTest {
protected:
    // Each kind gets the components its routes need and a health of Full. A new kind needs a case
    // here, one in TagOf and, if its health lives in a new component, a line in Taken.
    Object& AddTarget(Kind kind) {
        return AddObject("Target", [kind](Object& target) {
            target.SetTag(TagOf(kind)).SetPosition({0, 0, 60});
            // Kinematic, so the target stays put while its damage is read. A test that wants to
            // see a throw frees the body itself.
            target.Add<Rigidbody>(100.f).MakeKinematic();
            target.Add<BoxCollider>(Vec3(1));
            switch (kind) {
                case Kind::Soldier:
                case Kind::Dragon: {
                    target.Add<EnemyAIPre>();
                    target.Add<EnemyHealth>().maxHealth = Full;
                    break;
                }
                // These two are built alike; the tag is all that separates them. That is why a
                // smash is routed for other enemies but not for a droid.
                case Kind::Fighter:
                case Kind::Droid:
                    target.Add<CharacterAI>().StartingHealth = Full;
                    target.Add<CutMeshOnDeath>();
                    break;
                case Kind::Boss: {
                    target.Add<CharacterAI>().StartingHealth = Full;
                    auto& boss = target.Add<BossEnemyHealth>();
                    // Four different small numbers, so the loss tells which of the boss's amounts
                    // was used: a smash that enters costs 3, the fire ball amount, and one that
                    // stays costs 1, the bullet amount.
                    boss.BulletDamage = 1;
                    boss.RopeDamage = 2;
                    boss.FireballDamage = 3;
                    boss.MagnaticEffectDamage = 4;
                    break;
                }
                case Kind::Car:
                case Kind::Parked: {
                    target.Add<CharacterNavigationController>();
                    target.Add<TrafficCarWheelRotator>();
                    // A hostile car may turn into the traffic robot when kicked and then takes no
                    // damage, which would upset the plain amounts in the table.
                    target.Add<TrafficCarBehavior>().Hostile = false;
                    auto& car = target.Add<TrafficCarHealth>();
                    car.Health = Full;
                    // The parked car differs from a moving one by this flag as well as by its tag.
                    car.DummyCar = kind == Kind::Parked;
                    break;
                }
                case Kind::Walker: target.Add<CivilianHealth>().Health = Full; break;
                case Kind::PoliceVan: target.Add<PoliceCarHealth>().Health = Full; break;
                case Kind::Flyer: target.Add<FlyingTankHealth>().Health = Full; break;
            }
        });
    }

    // The order matters for a boss, which carries both BossEnemyHealth and CharacterAI: its own
    // health must be asked first, or the loss would be read from the wrong component. A target
    // with no known health reads as 0, the same as one that was not hurt.
    static float Taken(const Object& target) {
        if (auto enemy = target.Get<EnemyHealth>()) return Full - enemy->Health;
        if (auto boss = target.Get<BossEnemyHealth>()) return Full - boss->currentHealth;
        if (auto ai = target.Get<CharacterAI>()) return static_cast<float>(Full - ai->CurrentHealth);
        if (auto car = target.Get<TrafficCarHealth>()) return static_cast<float>(Full - car->Health);
        if (auto walker = target.Get<CivilianHealth>()) return static_cast<float>(Full - walker->Health);
        if (auto van = target.Get<PoliceCarHealth>()) return static_cast<float>(Full - van->Health);
        if (auto flyer = target.Get<FlyingTankHealth>()) return static_cast<float>(Full - flyer->Health);
        return 0;
    }
};

// One expected result. For example {Boss, Smash, Stay, 1} says that a boss with 5000 health has
// 4999 left after a smash's stay contact, although the attacker offered 7.
struct Cell {
    Kind kind;
    Router router;
    Contact contact;
    // What the target lost, and whether the router counts the tag as routed.
    float taken;
    // Not the same as taking damage. A kicked fighter loses 0 and is still routed, because its tag
    // is handled; a kicked dragon loses 0 and is not. Rows leave this out when it is true.
    bool routed = true;
};

// One row for each cell of the road: its tag (by kind of target), its column, how the blow arrived.
// `Own` stands for the attacker's amount; `Full` for a target destroyed outright.
// clang-format off
const Cell Cells[] = {
    // Enemies: a soldier with its health, a fighter with only a cut mesh.
    {Kind::Soldier, Router::Smash, Contact::Enter, Own},
    {Kind::Fighter, Router::Energy, Contact::Enter, 2000},
    {Kind::Soldier, Router::Kick, Contact::Enter, Own},
    {Kind::Fighter, Router::Kick, Contact::Enter, 0},
    {Kind::Soldier, Router::TriggerWithDestroy, Contact::Trigger, Own},
    {Kind::Fighter, Router::TriggerWithDestroy, Contact::Trigger, Own},
    {Kind::Soldier, Router::Explosion, Contact::Trigger, Own},
    {Kind::Fighter, Router::Explosion, Contact::Trigger, Own},
    {Kind::Fighter, Router::Thrown, Contact::Trigger, 300},
    {Kind::Soldier, Router::Thrown, Contact::Collision, 0, true},  // neither pooled nor a quest enemy
    {Kind::Soldier, Router::RobotRifle, Contact::Collision, 50},
    {Kind::Fighter, Router::RobotRifle, Contact::Collision, 50},
    {Kind::Soldier, Router::Attraction, Contact::Trigger, Own},
    {Kind::Fighter, Router::Attraction, Contact::Trigger, Own},
    {Kind::Soldier, Router::LauncherHit, Contact::Collision, 50},
    {Kind::Fighter, Router::LauncherHit, Contact::Collision, Own},
    {Kind::Soldier, Router::LauncherBlast, Contact::Trigger, Own},
    {Kind::Fighter, Router::LauncherBlast, Contact::Trigger, Own},
    // Dragons.
    {Kind::Dragon, Router::Roar, Contact::Enter, 0, false},
    {Kind::Dragon, Router::Roar, Contact::Stay, 2000},
    {Kind::Dragon, Router::Kick, Contact::Stay, 0, false},
    {Kind::Dragon, Router::TriggerWithDestroy, Contact::Trigger, 0, false},
    {Kind::Dragon, Router::Explosion, Contact::Trigger, Own},
    {Kind::Dragon, Router::Thrown, Contact::Trigger, 0, false},
    {Kind::Dragon, Router::Thrown, Contact::Collision, 300},
    {Kind::Dragon, Router::RobotRifle, Contact::Collision, 0, false},
    {Kind::Dragon, Router::Attraction, Contact::Trigger, Own},
    {Kind::Dragon, Router::LauncherHit, Contact::Collision, Own},
    {Kind::Dragon, Router::LauncherBlast, Contact::Trigger, Own},
    // Bosses take their own amount of each kind: bullet 1, fire ball 3, magnetic 4.
    {Kind::Boss, Router::Energy, Contact::Enter, 3},
    {Kind::Boss, Router::Smash, Contact::Enter, 3},
    {Kind::Boss, Router::Smash, Contact::Stay, 1},
    {Kind::Boss, Router::Kick, Contact::Enter, 0, false},
    {Kind::Boss, Router::TriggerWithDestroy, Contact::Trigger, 0, false},
    {Kind::Boss, Router::Explosion, Contact::Trigger, 4},
    {Kind::Boss, Router::Thrown, Contact::Collision, 3},
    {Kind::Boss, Router::RobotRifle, Contact::Collision, 0, false},
    {Kind::Boss, Router::Attraction, Contact::Trigger, 4},
    {Kind::Boss, Router::LauncherHit, Contact::Collision, 1},
    {Kind::Boss, Router::LauncherBlast, Contact::Trigger, 3},
    // Traffic cars that are not hostile: the hostile ones have their own test with the kick collider.
    {Kind::Car, Router::Roar, Contact::Enter, Own},
    {Kind::Car, Router::Kick, Contact::Enter, Own},
    {Kind::Car, Router::TriggerWithDestroy, Contact::Trigger, Own},
    {Kind::Car, Router::Explosion, Contact::Trigger, Own},
    {Kind::Car, Router::Thrown, Contact::Trigger, 0, false},
    {Kind::Car, Router::Thrown, Contact::Collision, 200},
    {Kind::Car, Router::RobotRifle, Contact::Collision, 50},
    {Kind::Car, Router::Attraction, Contact::Trigger, Own},
    {Kind::Car, Router::LauncherHit, Contact::Collision, 40},
    {Kind::Car, Router::LauncherBlast, Contact::Trigger, Full},
    // Parked cars only feel a kick.
    {Kind::Parked, Router::Smash, Contact::Enter, 0, false},
    {Kind::Parked, Router::Kick, Contact::Enter, Own},
    {Kind::Parked, Router::Explosion, Contact::Trigger, 0, false},
    {Kind::Parked, Router::LauncherBlast, Contact::Trigger, 0, false},
    // Passers-by: the kick kills outright (its own test), a thrown object is a shot.
    {Kind::Walker, Router::Smash, Contact::Enter, Own},
    {Kind::Walker, Router::TriggerWithDestroy, Contact::Trigger, Own},
    {Kind::Walker, Router::Explosion, Contact::Trigger, Own},
    {Kind::Walker, Router::Thrown, Contact::Collision, 50},
    {Kind::Walker, Router::Thrown, Contact::Trigger, 0, false},
    {Kind::Walker, Router::RobotRifle, Contact::Collision, 50},
    {Kind::Walker, Router::Attraction, Contact::Trigger, Own},
    {Kind::Walker, Router::LauncherHit, Contact::Collision, 40},
    {Kind::Walker, Router::LauncherBlast, Contact::Trigger, Full},
    // Police vehicles.
    {Kind::PoliceVan, Router::Energy, Contact::Enter, Own},
    {Kind::PoliceVan, Router::Kick, Contact::Enter, Own},
    {Kind::PoliceVan, Router::TriggerWithDestroy, Contact::Trigger, Own},
    {Kind::PoliceVan, Router::Explosion, Contact::Trigger, Own},
    {Kind::PoliceVan, Router::Thrown, Contact::Collision, 0, false},
    {Kind::PoliceVan, Router::RobotRifle, Contact::Collision, 50},
    {Kind::PoliceVan, Router::Attraction, Contact::Trigger, 0, false},
    {Kind::PoliceVan, Router::LauncherHit, Contact::Collision, Full},
    {Kind::PoliceVan, Router::LauncherBlast, Contact::Trigger, Full},
    // Flying enemies feel only explosions and the launcher.
    {Kind::Flyer, Router::Smash, Contact::Enter, 0, false},
    {Kind::Flyer, Router::Kick, Contact::Enter, 0, false},
    {Kind::Flyer, Router::Explosion, Contact::Trigger, Own},
    {Kind::Flyer, Router::Attraction, Contact::Trigger, 0, false},
    {Kind::Flyer, Router::LauncherHit, Contact::Collision, 40},
    {Kind::Flyer, Router::LauncherBlast, Contact::Trigger, Full},
    // Droids feel only a thrown object's trigger.
    {Kind::Droid, Router::Thrown, Contact::Trigger, 300},
    {Kind::Droid, Router::Thrown, Contact::Collision, 0, false},
    {Kind::Droid, Router::Smash, Contact::Enter, 0, false},
};
// clang-format on

TEST_F(Routes, EachTagTakesWhatItsCellSaysFromEachRouter) {
    // Each row gets a new target, so no damage or state carries over from the row before. The loop
    // must go by reference, since the row number in the trace is worked out from the cell's
    // address in the array.
    for (const Cell& cell : Cells) {
        Object& target = AddTarget(cell.kind);
        // Gives the new components a step to start up before they are struck.
        Step();
        // The attacker's amount is 7 in every row. A loss of 7 therefore means the amount was
        // passed through, and any other number is one the router or the target chose.
        const bool routed =
            routing::Route(target, {.router = cell.router, .amount = Own, .contact = cell.contact});
        SCOPED_TRACE(testing::Message() << "row " << (&cell - Cells) << ": " << TagOf(cell.kind));
        EXPECT_EQ(routed, cell.routed);
        // The loss is read right after the call, with no step between, so nothing but the route
        // can have changed the health.
        EXPECT_EQ(Taken(target), cell.taken);
        Destroy(target);
        // Lets the removal go through before the next target is built on the same spot.
        Step();
    }
}

// A kick kills a passer-by through IsDead and leaves the health number alone, so code that wants
// to know whether one is alive can't go by Health: here it is still 5000 on a dead walker.
TEST_F(Routes, AKickedPasserByFliesOffBleedingAndPaysNothing) {
    // One hidden object on the shared manager serves as the blood. The kick moves it to the victim
    // and shows it.
    Manager().BloodSpatter = AddHiddenObject("Blood");
    Object& walker = AddTarget(Kind::Walker);
    walker.Add<CharacterNavigationController>().EngineRunning = true;
    Step();
    routing::Route(walker, {.router = Router::Kick, .amount = Own, .kickStrength = 10});
    EXPECT_TRUE(walker.Get<CivilianHealth>()->IsDead);
    EXPECT_EQ(Taken(walker), 0);
    EXPECT_FALSE(walker.Get<CharacterNavigationController>()->EngineRunning);
    EXPECT_TRUE(Manager().BloodSpatter->IsActive());
    // Compared before another step runs, while the walker is still where it was struck.
    EXPECT_EQ(Manager().BloodSpatter->Position(), walker.Position());
}

TEST_F(Routes, AThrownPropHurtsAPooledEnemyAlwaysAndAQuestEnemyOnlyByCollision) {
    Object& pooled = AddTarget(Kind::Soldier);
    // Having this component is what makes the soldier a pooled enemy for the router. The plain
    // soldier in the table has neither this nor the quest flag, and a thrown object's collision
    // takes nothing from it.
    pooled.Add<ParentPool>();
    Object& quest = AddTarget(Kind::Soldier);
    quest.Get<EnemyHealth>()->QuestEnemy = true;
    Step();
    for (Contact contact : {Contact::Trigger, Contact::Collision}) {
        // No amount is given, because a thrown object deals its own fixed 300 to an enemy.
        routing::Route(pooled, {.router = Router::Thrown, .contact = contact});
        routing::Route(quest, {.router = Router::Thrown, .contact = contact});
    }
    // Two contacts at 300 each for the pooled enemy; just one of the two counted for the quest
    // enemy.
    EXPECT_EQ(Taken(pooled), 600);
    EXPECT_EQ(Taken(quest), 300);
}

// Once its crew is out, a police car is light enough for a kick to throw; before, it only clanks.
TEST_F(Routes, AKickThrowsAPoliceCarOnlyOnceItsCrewIsOut) {
    std::vector<Ref<Object>> vans;
    // The order fixes the indexes below: vans[0] still has its crew inside, vans[1] has it out.
    for (bool out : {false, true}) {
        Object& van = AddTarget(Kind::PoliceVan);
        // With gravity off and every axis frozen the van can't move by itself, so lifted
        // constraints and an upward velocity can come only from the kick.
        van.Get<Rigidbody>()->SetKinematic(false).SetGravity(false).SetConstraints(Freeze::All);
        auto& crew = van.Add<PoliceCarAI>();
        crew.PoliceOut = out;
        // The crew's component is switched off so that it does not act during the steps. The kick
        // still tells the two vans apart by PoliceOut.
        crew.Disable();
        vans.push_back(van);
    }
    Step();
    for (const Ref<Object>& van : vans)
        routing::Route(*van, {.router = Router::Kick, .amount = Own, .kickStrength = 5000});
    // The push turns into velocity in the next physics step, so Velocity is read after it.
    Step();
    // The damage is the same 7 with the crew in or out; just the throw depends on it.
    EXPECT_EQ(Taken(*vans[0]), Own);
    EXPECT_EQ(vans[0]->Get<Rigidbody>()->Constraints(), Freeze::All);
    EXPECT_FALSE(vans[0]->Get<PoliceCarHealth>()->ForceCollision);
    EXPECT_EQ(Taken(*vans[1]), Own);
    EXPECT_EQ(vans[1]->Get<Rigidbody>()->Constraints(), Freeze::None);
    EXPECT_TRUE(vans[1]->Get<PoliceCarHealth>()->ForceCollision);
    EXPECT_GT(vans[1]->Get<Rigidbody>()->Velocity().y, 0) << "thrown up and along the hero's forward";
}

// The attraction switched the boss's mind and legs off as it pulled; its blow wakes them first, or the
// boss, not fighting, would take nothing.
TEST_F(Routes, TheAttractionWakesABossBeforeItHurtsIt) {
    Object& boss = AddTarget(Kind::Boss);
    boss.Add<NavAgent>();
    // Lets the boss start up while its parts are still enabled; they are switched off after that,
    // as the pull would leave them.
    Step();
    boss.Get<CharacterAI>()->Disable();
    boss.Get<NavAgent>()->Disable();
    routing::Route(boss, {.router = Router::Attraction, .amount = Own});
    EXPECT_TRUE(boss.Get<CharacterAI>()->IsEnabled());
    EXPECT_TRUE(boss.Get<NavAgent>()->IsEnabled());
    // 4 is MagnaticEffectDamage from AddTarget. Reading 7 would mean the attacker's amount got
    // through, and 0 that the boss was struck before it woke.
    EXPECT_EQ(Taken(boss), 4) << "its own magnetic amount";
}

}  // namespace

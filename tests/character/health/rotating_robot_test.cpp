#include "character/health/rotating_robot.h"

#include "combat/damage/cut_mesh_on_death.h"
#include "core/pools/parent_pool.h"
#include "platform/kits/character_ai/character_ai.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/enemy_health.h"
#include "world/enemy_fixture.h"
#include "world/pedestrians/civilian_health.h"
#include "world/traffic/traffic_car_health.h"

namespace {

// Enough that no step of the whirl kills it, so that each row reads the plain amount of one step.
constexpr int Full = 5000;

enum class Kind { Pooled, Loose, Quest, Fighter, Bare, Car, Walker, DroidPart, DragonPart, BossPart };

struct Row {
    Kind kind;
    const char* tag;
    int taken;
};

// clang-format off
const Row Rows[] = {
    {Kind::Pooled,     tags::Enemy,      300},
    {Kind::Loose,      tags::Enemy,      0},    // neither pooled nor a quest's own
    {Kind::Quest,      tags::Enemy,      300},
    {Kind::Fighter,    tags::Enemy,      300},
    {Kind::Bare,       tags::Enemy,      0},
    {Kind::Car,        tags::TrafficCar, 200},
    {Kind::Walker,     tags::NPC,        CivilianHealth::ShotDamage},
    {Kind::DroidPart,  tags::BotsAI,     300},  // the health is on the parent of the part touched
    {Kind::DragonPart, tags::Dragon,     300},
    {Kind::BossPart,   tags::BossEnemy,  7},    // a boss takes its own fire-ball amount
};
// clang-format on

class Whirl : public EnemyTest {
protected:
    Whirl() {
        AddObject("Whirl", [](Object& whirl) {
            whirl.SetPosition({0, 0, 40});
            whirl.Add<Rigidbody>().MakeKinematic();
            whirl.Add<SphereCollider>(1.5f).MakeTrigger();
            whirl.Add<RotatingRobot>();
        });
    }

    // Touching the whirl by the collider of `part`, which is the target itself unless the row says a part.
    static Object& AddTarget(const Row& row) {
        return AddObject("Target", [row](Object& target) {
            target.SetPosition({0, 0, 40.5f});
            target.Add<Rigidbody>(100.f).MakeKinematic();
            const bool byPart =
                row.kind == Kind::DroidPart || row.kind == Kind::DragonPart || row.kind == Kind::BossPart;
            Object& touched = byPart ? target.AddChild("Part") : target;
            touched.SetTag(row.tag).Add<BoxCollider>(Vec3(1));
            switch (row.kind) {
                case Kind::Pooled:
                case Kind::Loose:
                case Kind::Quest:
                case Kind::DragonPart:
                    target.Add<EnemyAIPre>();
                    target.Add<EnemyHealth>().maxHealth = Full;
                    if (row.kind == Kind::Pooled) target.Add<ParentPool>();
                    if (row.kind == Kind::Quest) target.Get<EnemyHealth>()->QuestEnemy = true;
                    break;
                case Kind::Fighter:
                case Kind::DroidPart:
                    target.Add<CharacterAI>().StartingHealth = Full;
                    target.Add<CutMeshOnDeath>();
                    break;
                case Kind::Bare: break;
                case Kind::Car: target.Add<TrafficCarHealth>().Health = Full; break;
                case Kind::Walker: target.Add<CivilianHealth>().Health = Full; break;
                case Kind::BossPart:
                    target.Add<CharacterAI>().StartingHealth = Full;
                    target.Add<BossEnemyHealth>().FireballDamage = 7;
                    break;
            }
        });
    }

    static float Taken(const Object& target) {
        if (auto enemy = target.Get<EnemyHealth>()) return Full - enemy->Health;
        if (auto boss = target.Get<BossEnemyHealth>()) return Full - boss->currentHealth;
        if (auto ai = target.Get<CharacterAI>()) return static_cast<float>(Full - ai->CurrentHealth);
        if (auto car = target.Get<TrafficCarHealth>()) return static_cast<float>(Full - car->Health);
        if (auto walker = target.Get<CivilianHealth>()) return static_cast<float>(Full - walker->Health);
        return 0;
    }

    // What it lost in the first physics step that touched it, or nothing in a tenth of a second.
    float FirstBite(const Object& target) {
        for (int frame = 0; frame < 6 && Taken(target) == 0; ++frame) Step();
        return Taken(target);
    }
};

TEST_F(Whirl, WhatStaysInsideIsHurtByItsKindEveryStep) {
    for (const Row& row : Rows) {
        SCOPED_TRACE(testing::Message() << "row " << (&row - Rows));
        Object& target = AddTarget(row);
        EXPECT_EQ(FirstBite(target), row.taken);
        if (row.taken > 0) {
            Wait(0.1s);
            EXPECT_GE(Taken(target), 4 * row.taken) << "again at each step that it stays";
        }
        Destroy(target);
        Step();
    }
}

TEST_F(Whirl, AFighterThatItKillsIsNoLongerInTheWay) {
    Object& fighter = AddTarget({Kind::Fighter, tags::Enemy, 300});
    fighter.Get<CharacterAI>()->CurrentHealth = 300;
    Step(2);
    EXPECT_FALSE(fighter.Get<BoxCollider>()->IsEnabled());
}

// Loose bodies round it are thrown out and up; the one that carries it is not.
TEST_F(Whirl, ItBlowsAwayWhatIsLooseNearItButNotItsCarrier) {
    Object& whirl = *FindNamed("Whirl");
    whirl.Get<Rigidbody>()->SetKinematic(false).SetGravity(false);
    Object& crate = AddObject("Crate", [](Object& crate) {
        crate.SetPosition({1.2f, 0, 40});
        crate.Add<Rigidbody>(1.f).SetGravity(false);
        crate.Add<BoxCollider>(Vec3(.5f));
    });
    AddTarget({Kind::Bare, tags::Enemy, 0});
    Wait(0.1s);
    EXPECT_GT(crate.Get<Rigidbody>()->Velocity().x, 0);
    EXPECT_GT(crate.Get<Rigidbody>()->Velocity().y, 0);
    EXPECT_EQ(whirl.Get<Rigidbody>()->Velocity(), Vec3(0));
}

}  // namespace

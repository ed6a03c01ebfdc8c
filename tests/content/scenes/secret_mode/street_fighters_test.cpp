/*
 * Spawns the secret mode's hero and the four kinds of enemy on a bare road and lets their real
 * rules play out, checking how they are put together and whether their blows land. The fixture
 * makes the hero at the origin, and each test adds enemies along negative x, the way he fights.
 * Hero moves are started by raising input events or calling his combat directly, and the result is
 * read from health after some game time. The resource templates and the enemy list are static, so
 * they are cleared by hand between tests or rounds.
 */
#include "content/scenes/secret_mode/street_fighters.h"

#include "content/models/characters/enemy_robot.h"
#include "gameplay/secret_mode/enemies/enemy_ai.h"
#include "gameplay/secret_mode/enemies/enemy_manager.h"
#include "gameplay/secret_mode/fighters/health_system.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/fighters/unit_animator.h"
#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/input/input_manager.h"
#include "gameplay/secret_mode/support/hud_health_bar.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;
using street_fighters::Kind;

constexpr Kind Kinds[] = {Kind::Thug, Kind::Bruiser, Kind::Kicker, Kind::Boss};

// The fighters as the scene makes them, with the real rules, on a stretch of road.
class StreetFighters : public PlatformTest {
protected:
    // The blade's template is registered before the hero is spawned, under the name by which the
    // throwing test later finds it. Clearing first drops whatever an earlier test had registered.
    StreetFighters() {
        secret_mode::Resources::Clear();
        secret_mode::Resources::AddTemplate("SpecialWeapon", street_fighters::SpecialWeaponProjectile());
        AddObject("Road", [](Object& road) {
            road.SetLayer(street_layers::Environment);
            road.Add<BoxCollider>(Vec3(80, 1, 12), Vec3(0, -.5f, 0));
        });
        hero = Spawn(street_fighters::Hero(), Vec3(0));
    }
    // The templates are static and would otherwise outlive the test.
    ~StreetFighters() override { secret_mode::Resources::Clear(); }

    // A distance of 3 ahead gives x = -3. With minding off the enemy's AI is disabled, so it
    // stands as a target; with it on, it fights.
    Object& AddEnemy(Kind kind, float ahead, bool minding = false) {
        Object& enemy = Spawn(street_fighters::Enemy(kind), Vec3(-ahead, 0, 0));
        enemy.Get<EnemyAI>()->enableAI = minding;
        return enemy;
    }

    static int Hp(const Object& fighter) { return fighter.Get<HealthSystem>()->CurrentHp; }
    static void Press(const std::string& action) {
        // Raises the event itself, so no key binding or device is involved.
        InputManager::onInputEvent.Raise(action, BUTTONSTATE::PRESS);
    }

    Ref<Object> hero;
};

TEST_F(StreetFighters, AreBuiltWholeForTheirRules) {
    EXPECT_TRUE(hero->HasTag("Player"));
    EXPECT_EQ(hero->GetLayer(), street_layers::Player);
    Ref<Object> model = hero->Find("Model");
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->Get<Animator>() && model->Get<UnitAnimator>());
    const auto& combat = *hero->Get<PlayerCombat>();
    // The weapon bone must hang from the right hand, or a held weapon would not follow it.
    EXPECT_TRUE(combat.weaponBone->IsWithin(*model->Find(bones::RightHand)));
    EXPECT_EQ(combat.PunchCombo.size(), 3u);
    EXPECT_EQ(combat.KickCombo.size(), 2u);
    EXPECT_TRUE(combat.PunchCombo.back().knockDown && combat.KickCombo.back().knockDown);

    for (const Kind kind : Kinds) {
        // The kind's number spaces the enemies 3 m apart, so that their bodies do not overlap.
        Object& enemy = AddEnemy(kind, 3 + static_cast<int>(kind) * 3);
        SCOPED_TRACE(enemy.Name());
        EXPECT_TRUE(enemy.HasTag("Enemy"));
        EXPECT_EQ(enemy.GetLayer(), street_layers::Enemy);
        EXPECT_EQ(Hp(enemy), street_fighters::ValuesOf(kind).health);
        EXPECT_EQ(enemy.Get<EnemyAI>()->AttackList.size(), street_fighters::ValuesOf(kind).attacks.size());
        EXPECT_TRUE(enemy.Find("Model")->Get<UnitAnimator>());
        EXPECT_TRUE(enemy.Find("HealthBar")->Get<UIHUDHealthBar>());
    }
    // A body of another's making fights as a kind of the gang: the city's traffic robot, say.
    Object& robot = AddObject("Robot").SetPosition({-20, 0, 0}).SetTag("Enemy");
    // The robot brings its own body, collider and model. ArmAsEnemy adds what makes it fight,
    // which is why the AI, health and animator are looked up only after that call.
    robot.Add<Rigidbody>(90.f).SetConstraints(Freeze::Rotation);
    robot.Add<CapsuleCollider>(.6f, 2.2f, Vec3(0, 1.1f, 0));
    Object& robotModel = robot.AddChild("Model");
    robotModel.Add<Model>(models::EnemyRobot());
    street_fighters::ArmAsEnemy(robot, robotModel, Kind::Bruiser);
    EXPECT_EQ(robot.Get<EnemyAI>()->AttackList.size(),
              street_fighters::ValuesOf(Kind::Bruiser).attacks.size());
    // The AI must drive the animator on the model that was handed in.
    EXPECT_EQ(robot.Get<EnemyAI>()->animator, robotModel.Get<UnitAnimator>());
    EXPECT_EQ(Hp(robot), street_fighters::ValuesOf(Kind::Bruiser).health);

    // Every clip event is bound or the first step says so.
    Step(30);
}

TEST_F(StreetFighters, TheHerosFistsAndFeetReachEachKindWhereItStopsToAttack) {
    for (const Kind kind : Kinds) {
        for (const char* action : {"Punch", "Kick"}) {
            // Five centimetres inside the distance at which this kind attacks, so the hero's reach
            // is tested about where an enemy would really stand.
            Object& enemy = AddEnemy(kind, street_fighters::ValuesOf(kind).attackRangeDistance - .05f);
            SCOPED_TRACE(enemy.Name() + " " + action);
            // Without this the enemy might block the blow by chance and keep its health.
            enemy.Get<EnemyAI>()->defendChance = 0;
            Step(5);
            Press(action);
            Wait(.7s);
            EXPECT_LT(Hp(enemy), street_fighters::ValuesOf(kind).health);
            Destroy(enemy);
            // The list is static, so it is emptied for the next round to start with no enemy from
            // this one.
            EnemyManager::enemyList().clear();
            hero->SetPosition(Vec3(0));
            Step(60);
        }
    }
}

TEST_F(StreetFighters, EachKindLandsItsBlowsOnTheHero) {
    for (const Kind kind : Kinds) {
        // Each on its own, the hero back on its spot from wherever the last one left it.
        hero->SetPosition(Vec3(0));
        Step(5);
        // A little inside its attack range and with its AI on, so it has hardly any way to walk
        // before it strikes.
        Object& enemy = AddEnemy(kind, street_fighters::ValuesOf(kind).attackRangeDistance - .2f, true);
        SCOPED_TRACE(enemy.Name());
        auto& health = *hero->Get<HealthSystem>();
        // Refilled for each kind, so that damage done by the one before cannot pass for this
        // one's.
        health.CurrentHp = health.MaxHp;
        Wait(5s);
        EXPECT_LT(health.CurrentHp, health.MaxHp);
        Destroy(enemy);
        EnemyManager::enemyList().clear();
        Step(240);
    }
}

TEST_F(StreetFighters, TheThrownBladeFliesAlongTheStreetAndKnocksDownWhomItMeets) {
    Object& kicker = AddEnemy(Kind::Kicker, 5, true);
    Step(5);
    PlayerCombat& combat = *hero->Get<PlayerCombat>();
    combat.BatRangEquip();
    combat.useCurrentWeapon1();
    // Kept before the throw, as a handle on the very object that was in the hand. The later check
    // accepts it either destroyed or hidden.
    const Ref<Object> inHand = combat.currentWeapon.handObject;
    ASSERT_TRUE(inHand);
    Wait(.35s);
    EXPECT_TRUE(FindNamed("SpecialWeapon")) << "thrown as the arm comes through";
    EXPECT_FALSE(inHand && inHand->IsActive()) << "and so no longer in the hand";
    Wait(.6s);
    EXPECT_LT(Hp(kicker), street_fighters::ValuesOf(Kind::Kicker).health);
    // Both states count, since after 0.95 s the kicker may be still falling or already on the
    // ground.
    const UNITSTATE state = kicker.Get<UnitState>()->currentState;
    EXPECT_TRUE(state == UNITSTATE::KNOCKDOWN || state == UNITSTATE::KNOCKDOWNGROUNDED) << int(state);
    // It is gone before long.
    Wait(2s);
    EXPECT_FALSE(FindNamed("SpecialWeapon"));
}

}  // namespace

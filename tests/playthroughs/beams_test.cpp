/*
 * Plays three of the robot's special attacks in the city by key and checks what each does to an
 * object placed in front of it. The fixture launches the scene, keeps the robot and opens the fan
 * that the number keys choose from. Each test then adds its own target, waits a moment, attacks,
 * and reads the result from the components.
 */
#include "character/health/health.h"
#include "character/health/hitbox.h"
#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "combat/aim/aim_lock_controller.h"
#include "combat/specials/beams/can_trigger.h"
#include "combat/specials/beams/lazer.h"
#include "combat/specials/beams/super_kick_ability.h"
#include "core/layers.h"
#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/game_test.h"
#include "support/sheets.h"

namespace {

class Beams : public GameTest {
protected:
    void SetUp() override {
        Launch({.size = {1280, 720}, .scene = "GamePlayMain"});
        GameManager::Instance->PlayerInvincible = true;
        Wait(1s);
        robot = FindHeroModel();
        ASSERT_TRUE(robot);
        // The attacks' fan, where the beam is on 4, the kick on 1 and the grip on 8.
        Tap("Attacks");
        Wait(0.1s);
    }

    // The key stays down for 0.05 s so that the game runs with it held. The beam's test sets its
    // key itself, because it must hold it for a second.
    void Press(KeyCode key) {
        game->Key(key, true);
        Wait(0.05s);
        game->Key(key, false);
    }

    Ref<Object> robot;
};

TEST_F(Beams, InTheCityTheEyeBeamBurnsWhatTheRobotLooksAt) {
    const Ray aim = AimLockController::instance->GetRayFromPlayerCamera();
    Object& target = AddObject("Target").SetPosition(aim.PointAt(14)).SetLayer(layers::Characters);
    target.Add<BoxCollider>(Vec3(2, 3, 2));
    target.Add<Zorvik::Health>().maxHealth = 100000;
    Wait(0.1s);
    game->Key("4", true);
    Wait(1s);
    EXPECT_TRUE(robot->Get<Zorvik::RobotController>()->lazerEyeActive);
    const float perStep = robot->GetInTree<Lazer>(Search::All)->lazerDamage;
    // The damage is counted per step, at 50 steps a second, with two steps of slack: a lazerDamage
    // of 10 should cost 500, and 480 to 520 passes.
    EXPECT_NEAR(100000 - target.Get<Zorvik::Health>()->currentHealth, perStep * 50, perStep * 2)
        << "a second";
    KeepIfAsked(game->Draw().picture, "BEAM_SHEETS", "city-laser");
    game->Key("4", false);
    Wait(0.1s);
    EXPECT_FALSE(robot->Get<Zorvik::RobotController>()->lazerEyeActive);
}

TEST_F(Beams, InTheCityTheKickLandsOnWhatStandsBeforeTheRobot) {
    Object& dummy = AddObject("Dummy").SetLayer(layers::Characters);
    // Raised by 0.8, half the height of the box, so that its foot is level with the robot's
    // position.
    dummy.SetPosition(robot->Position() + robot->Forward() * 1.1f + Vec3(0, .8f, 0))
        .SetRotation(robot->Rotation());
    dummy.Add<BoxCollider>(Vec3(1.2f, 1.6f, .6f));
    dummy.Add<Zorvik::Health>().maxHealth = 1000;
    Wait(0.1s);
    Press("1");
    Wait(0.2s);
    EXPECT_TRUE(robot->Get<Animator>()->IsIn(moves::SuperKick));
    EXPECT_TRUE(robot->Get<Zorvik::RobotController>()->customAction);
    Wait(1.5s);
    const Ref<Zorvik::SuperKickAbility> kick = robot->GetInTree<Zorvik::SuperKickAbility>(Search::All);
    EXPECT_FALSE(kick->superKickActive);
    // Exact equality means that the kick lands once: a second hit would take the damage off twice.
    EXPECT_EQ(dummy.Get<Zorvik::Health>()->currentHealth, 1000 - kick->triggerCollider->damage);
}

TEST_F(Beams, InTheCityTheGripSeizesWhatStandsBeforeTheRobot) {
    Object& foe = AddObject("Foe").SetTag(tags::Enemy).SetLayer(layers::Characters);
    foe.SetPosition(robot->Position() + robot->Forward() * 3.f + Vec3(0, .9f, 0));
    foe.Add<BoxCollider>(Vec3(.6f, 1.8f, .6f));
    // Kinematic from the start, so that finding it otherwise at the end shows that the attack
    // released it.
    foe.Add<Rigidbody>(60.f).MakeKinematic();
    Wait(0.1s);
    Press("8");
    Wait(0.3s);
    const Ref<CanTrigger> grip = robot->GetInTree<CanTrigger>(Search::All);
    // Compared by address, so seizing some other enemy in the city would fail.
    EXPECT_EQ(grip->CurrentEnemy.Ptr(), &foe);
    EXPECT_TRUE(robot->Get<Animator>()->IsIn(moves::Attrection));
    Wait(0.6s);
    KeepIfAsked(game->Draw().picture, "BEAM_SHEETS", "city-grip");
    Wait(1s);
    EXPECT_FALSE(foe.Get<Rigidbody>()->IsKinematic()) << "flung";
}

}  // namespace

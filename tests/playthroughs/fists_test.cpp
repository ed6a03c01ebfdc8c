/*
 * Checks that the robot's four limb hitboxes are off at rest and tied to its own hub, and that
 * holding fire with no weapon sets the animator's combat flag.
 */
#include "character/health/hitbox.h"
#include "character/hub/robot_controller.h"
#include "combat/melee/combat_ability.h"
#include "content/clips/hero/robot_moves.h"
#include "core/events/event_manager.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace {

class Fists : public GameTest {};

TEST_F(Fists, TheRobotInTheCityRaisesItsFistsWhileFireIsHeldWithNoWeapon) {
    Launch({.scene = "GamePlayMain"});
    Wait(1s);
    const Ref<Object> robot = FindHeroModel();
    ASSERT_TRUE(robot);
    const Ref<Zorvik::CombatAbility> fists = robot->Get<Zorvik::CombatAbility>();
    ASSERT_TRUE(fists);
    for (const Ref<Zorvik::Hitbox>& limb :
         {fists->leftHandHitBox, fists->rightHandHitBox, fists->leftLegHitBox, fists->rightLegHitBox}) {
        // A missing limb stops the test here, before the lines below reach through it.
        ASSERT_TRUE(limb);
        EXPECT_FALSE(limb->collider->IsEnabled()) << "off between blows";
        // Compares addresses, so a limb that points to another robot's hub fails.
        EXPECT_EQ(limb->heroc.Ptr(), robot->Get<Zorvik::RobotController>().Ptr());
    }

    // As the inventory announces bare fists and the heads-up display shows the fire button for them.
    Zorvik::EventManager::DoFireEquipWeapon({});
    GameManager::Instance->ShootButton->Self().Show();
    // Pressed and not let go, so the flag is read .2 s into the hold.
    game->Key("F", true);
    Wait(0.2s);
    EXPECT_TRUE(robot->Get<Animator>()->GetBool(moves::CanDoCombat));
}

}  // namespace

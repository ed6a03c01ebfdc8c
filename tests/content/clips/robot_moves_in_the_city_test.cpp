// The robot's fighting animation as the city drives it: the real rig, its abilities and their call-backs.
#include <set>

#include "character/health/hitbox.h"
#include "character/hub/robot_controller.h"
#include "character/hub/robot_moves.h"
#include "combat/melee/combat_ability.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace {

class RobotMovesInTheCity : public GameTest {};

TEST_F(RobotMovesInTheCity, HoldingFireThrowsTheComboAndEachBlowSwitchesItsLimbOn) {
    Launch({.scene = "GamePlayMain"});
    Wait(1s);
    const Ref<Object> robot = FindHeroModel();
    ASSERT_TRUE(robot);
    const Ref<Zorvik::CombatAbility> fists = robot->Get<Zorvik::CombatAbility>();
    ASSERT_TRUE(fists);
    const Ref<Zorvik::Hitbox> limbs[] = {fists->leftLegHitBox, fists->rightLegHitBox, fists->leftHandHitBox,
                                         fists->rightHandHitBox};
    // Checked before the key goes down: a box that was already on would count as a blow in the
    // loop below.
    for (const Ref<Zorvik::Hitbox>& limb : limbs) {
        ASSERT_TRUE(limb);
        EXPECT_FALSE(limb->collider->IsEnabled()) << "off between blows";
        EXPECT_EQ(limb->heroc.Ptr(), robot->Get<Zorvik::RobotController>().Ptr());
    }
    game->Key("F", true);

    const Ref<Animator> animator = robot->Get<Animator>();
    std::vector<std::string> states;
    std::set<int> struck;
    // Holds the key for 3 × 60 = 180 frames and looks after each one, because a limb's box that is
    // on only during a blow would be missed by a single look at the end.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        game->Step();
        const std::string state(animator->CurrentState().name);
        // Frames in a row in the same state make one entry: Jab, Jab, Cross is kept as Jab, Cross.
        if (states.empty() || states.back() != state) states.push_back(state);
        for (int limb = 0; limb < 4; ++limb) {
            // The number stored is the place in `limbs`: 0 left leg, 1 right leg, 2 left hand, 3
            // right hand. The combo's `limb` values must count the same way for the two sets to
            // agree.
            if (limbs[limb] && limbs[limb]->collider->IsEnabled()) struck.insert(limb);
        }
    }
    game->Key("F", false);
    EXPECT_THAT(states, testing::IsSupersetOf({"Jab", "Cross", "Knee", "SpinKick"}));
    std::set<int> every;
    for (const auto& step : moves::Combo) every.insert(step.limb);
    // Equality works both ways: it fails if a step's limb never came on, and also if a limb that
    // no step names did.
    EXPECT_EQ(struck, every);
    Wait(1.5s);
    EXPECT_EQ(animator->CurrentState().name, "Locomotion");
}

}  // namespace

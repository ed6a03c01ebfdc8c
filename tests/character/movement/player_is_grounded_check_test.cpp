/*
 * Moves a kinematic trigger sphere between two boxes of the same size, one tagged Env and one not,
 * and reads the singleton's grounded flag and the manager's isButtonPressed after physics steps.
 */
#include "character/movement/player_is_grounded_check.h"

#include "core/tags.h"
#include "gameplay/manager/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/platform_test.h"

namespace {

class PlayerIsGrounded : public PlatformTest {};

// Touching ground tagged "Env", and only that, also lands a flying form that answered the landing prompt.
TEST_F(PlayerIsGrounded, ItCountsOnlyGroundTaggedEnv) {
    GameManager& manager = AddObject("Manager").Add<GameManager>();
    manager.isButtonPressed = true;
    Object& street = AddObject("Street").SetTag(tags::Env);
    street.Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
    AddObject("Crate").SetPosition({30, 0, 0}).Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0));
    Object& feet = AddObject("Feet", [](Object& feet) {
        feet.SetPosition({0, 3, 0});
        feet.Add<Rigidbody>().MakeKinematic();
        // With a radius of 0.3 the sphere reaches down to -0.2 when the feet are at 0.1, into the
        // box whose top is at 0; at 3 it is clear.
        feet.Add<SphereCollider>(0.3f).MakeTrigger();
        feet.Add<PlayerIsGroundedCheck>();
    });
    Step();
    const PlayerIsGroundedCheck& check = *PlayerIsGroundedCheck::Instance;
    EXPECT_FALSE(check.isGrounded);
    feet.SetPosition({0, 0.1f, 0});
    Step(2);
    EXPECT_TRUE(check.isGrounded);
    EXPECT_FALSE(manager.isButtonPressed) << "the landing was reported";
    feet.SetPosition({0, 3, 0});
    Step(2);
    EXPECT_FALSE(check.isGrounded);
    // The first landing cleared the flag, so it is set again to show that the untagged box leaves
    // it alone.
    manager.isButtonPressed = true;
    feet.SetPosition({30, 0.1f, 0});
    Step(2);
    EXPECT_FALSE(check.isGrounded);
    EXPECT_TRUE(manager.isButtonPressed);
}

}  // namespace

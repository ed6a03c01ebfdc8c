// The jet robot's leap and dive on the shooter kit: the leap's three gravities in turn, and a dive that
// speeds the fall frame by frame and costs energy once, as it lands.
#include "character/kit_addons/custom_jump.h"
#include "character/kit_addons/jump_add_on.h"
#include "core/analytics/fb_analytics.h"
#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/hotkey.h"
#include "platform/input/on_screen/touch_button.h"
#include "platform/kits/shooter/character_motor.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

// A shooter-kit character high in the air, with a forward button on W and a game manager that
// keeps its energy.
class KitAddOns : public PlatformTest {
protected:
    KitAddOns() {
        FbAnalytics::Instance().GetReady();
        Object& hud = AddObject("Hud");
        hud.Add<Canvas>();
        Object& ahead = AddWidget(hud, "Vertical").Pin(anchor::TopRight, {}, {90, 90}).Self();
        ahead.Add<TouchButton>("Vertical");
        ahead.Add<Hotkey>("W");
        rig.Add<CapsuleCollider>(.4f, 1.9f, Vec3(0, .95f, 0));
        body = &rig.Add<Rigidbody>().SetConstraints(Freeze::Rotation);
        motor = &rig.Add<CharacterMotor>();
        motor->groundMask = layers::Walkable;
    }

    GameManager& manager = AddObject("GameManager").Add<GameManager>();
    Object& rig = AddObject("JetRobot").SetPosition({0, 20, 0});
    // Filled in by the constructor body, because the collider has to be on the rig before its body
    // and motor are added.
    Rigidbody* body;
    CharacterMotor* motor;
};

TEST_F(KitAddOns, ALeapIsLightThenHeavyThenAsTheKitHasIt) {
    auto& jump = rig.Add<CustomJump>();
    jump.player = body;
    jump.landingTime = 1;
    jump.resetTime = .5f;
    jump.upGravity = 4;
    jump.downGravity = 40;
    jump.normalGravity = 20;
    Step();
    jump.WhenPress();
    // The waits add up from the press, so the checks fall at 0.9, 1.1, 1.4 and 1.6 s. The heavy
    // pull starts at landingTime, 1 s, and the kit's own returns resetTime later, at 1.5 s.
    const struct {
        std::chrono::duration<double> after;
        float gravity;
    } steps[] = {{.9s, 4}, {.2s, 40}, {.3s, 40}, {.2s, 20}};
    for (const auto& [after, gravity] : steps) {
        Wait(after);
        EXPECT_EQ(motor->Gravity, gravity);
    }
}

TEST_F(KitAddOns, ADiveSpeedsTheFallEveryFrameAndCostsEnergyOnceOnLanding) {
    AddObject("Ground").SetLayer(layers::Ground).SetPosition({0, -30, 0}).Add<BoxCollider>(Vec3(40, 2, 40));
    auto& dive = rig.Add<JumpAddOn>();
    dive.BlurryTrails = &AddHiddenObject("Trails");
    dive.LookPad = &AddObject("LookPad");
    // With the motor's own pull at zero, the gain in speed can be put down to the dive: 10 m/s
    // growing by 1% in each of 30 frames comes to about 13.5.
    motor->Gravity = 0;
    Step();
    body->SetVelocity({0, -10, 0});
    Step();
    input_queue::AddKey("W", true);
    Step(30);
    EXPECT_NEAR(-body->Velocity().y, 10 * std::pow(1.01f, 30), .2f);
    EXPECT_TRUE(dive.BlurryTrails->IsShown());
    EXPECT_FALSE(dive.LookPad->IsShown());
    const int full = manager.Energy;
    // Letting go in mid-air shows that the cost still falls due on landing, although the button is
    // up by then.
    input_queue::AddKey("W", false);

    ASSERT_TRUE([&] {
        // The limit of 300 frames turns a fall that does not end into a failed assertion instead
        // of an endless loop.
        for (int frame = 0; frame < 300 && !motor->IsGrounded; ++frame) Step();
        return motor->IsGrounded;
    }());
    // Thirty more frames on the ground would let a charge made on every grounded frame show up as
    // a larger loss of energy.
    Step(30);
    EXPECT_EQ(manager.Energy, full - JumpAddOn::DiveEnergy);
    EXPECT_FALSE(dive.BlurryTrails->IsShown());
    EXPECT_TRUE(dive.LookPad->IsShown());
}

}  // namespace

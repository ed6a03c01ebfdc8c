// What turns a model or a camera in a showroom: by itself in real time while the game's time is stopped, by a
// swipe, and the orbit camera only while a finger is down.
#include "frontend/carousels/turntables.h"

#include "frontend/carousels/mouse_orbit_controller.h"
#include "platform/input/input.h"
#include "platform/input/on_screen/touch_pad.h"
#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

class Turntables : public PlatformTest {
protected:
    // Local, in degrees, about the upright axis.
    static float Yaw(const Object& object) { return object.LocalEuler().y; }
};

TEST_F(Turntables, TheyTurnByThemselvesWhileTimeIsStoppedAndGoBackWhenShownAgain) {
    Object& gun = AddObject("Gun");
    gun.Add<RotateAroundGun>();
    Object& car = AddObject("Car");
    car.Add<TrackPadRotation>().startRotation = {0, 10, 0};
    // With the scale at 0 no game time passes during the wait, so any turn seen afterwards comes
    // from real time.
    Time::SetScale(0);
    Wait(1s);
    // Both end near 20 from different starts: the gun turns 20 degrees in the second from 0, the
    // car 10 degrees from its startRotation of 10.
    EXPECT_NEAR(Yaw(gun), 20, 1);
    EXPECT_NEAR(Yaw(car), 20, 1);

    gun.Hide();
    car.Hide();
    Step();
    // The two go back at different moments, the pad turntable when hidden and the gun when shown,
    // so the gun is checked only after Show.
    EXPECT_NEAR(Yaw(car), 10, 0.01f) << "a hidden pad turntable faces as it was set";
    gun.Show();
    Step();
    // Not exactly 0, as the gun may already have turned a little in the step that shows it.
    EXPECT_LT(Yaw(gun), 1) << "a gun turntable shown again faces as it started";

    gun.Get<RotateAroundGun>()->RotateSetting(false);
    const float still = Yaw(gun);
    Wait(0.5s);
    EXPECT_FLOAT_EQ(Yaw(gun), still);
}

TEST_F(Turntables, ASwipeTurnsThemFasterThanTheirOwnTurn) {
    Object& screen = AddObject("Screen").Add<Canvas>().Self();
    AddWidget(screen, "Pad").Stretch().Self().Add<TouchPad>();
    Object& gun = AddObject("Gun");
    gun.Add<RotateAroundGun>().speed = 300;
    input_queue::AddTouch(0, TouchPhase::Down, {300, 360});
    Step();
    // Ten moves of 40 take the finger from x = 300 to x = 700, one move to a step so that each is
    // seen as a drag.
    for (int i = 1; i <= 10; ++i) {
        input_queue::AddTouch(0, TouchPhase::Move, {300.f + 40.f * i, 360});
        Step();
    }
    EXPECT_GT(Yaw(gun), 90);
    EXPECT_LT(Yaw(gun), 300);
}

TEST_F(Turntables, TheOrbitCameraMovesOnlyWhileAFingerIsDown) {
    Object& target = AddObject("Target").SetPosition({0, 1, 0});
    // The eye starts the square root of 26, about 5.10, from the target. Ending at 5 within 0.01
    // therefore shows that the finger made the camera take up its orbit.
    Object& eye = AddObject("Eye").SetPosition({0, 2, -5});
    eye.SetWorldEuler({30, 0, 0});
    auto& orbit = eye.Add<MouseOrbitController>();
    orbit.Target = target;
    Wait(0.5s);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(0, 2, -5)));

    input_queue::AddTouch(0, TouchPhase::Down, {640, 360});
    Wait(0.2s);
    EXPECT_NEAR(Distance(eye.Position(), target.Position()), 5, 0.01f);
    // The finger rests without dragging, so the eye's own pitch of 30 must survive the start of
    // the orbit.
    EXPECT_NEAR(eye.WorldEuler().x, 30, 0.01f);
}

TEST_F(Turntables, ClampAngleFoldsOneTurnAndKeepsWithinTheLimits) {
    struct Case {
        float angle, expected;
    };
    // A full turn is added or taken away before the limits apply: -350 becomes 10 and is raised to
    // 20, and 400 becomes 40 and stays. 95 needs no folding and is cut to 80.
    for (const Case& each : {Case{50, 50}, Case{-350, 20}, Case{400, 40}, Case{10, 20}, Case{95, 80}})
        EXPECT_FLOAT_EQ(MouseOrbitController::ClampAngle(each.angle, 20, 80), each.expected) << each.angle;
}

}  // namespace

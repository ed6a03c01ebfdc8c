#include "character/camera/custom_character_camera.h"

#include "platform/input/on_screen/on_screen_control.h"
#include "platform/math/scalar.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/platform_test.h"

namespace {

// Walks its object at a steady velocity, or round a circle.
class Walker : public Component {
public:
    Vec3 velocity{0};
    float circleRadius = 0;
    float angularSpeed = 0;  // degrees a second

private:
    void OnUpdate() override {
        if (circleRadius > 0) {
            angle += angularSpeed * Time::Delta();
            Self().SetPosition(Vec3(std::sin(Radians(angle)), 0, std::cos(Radians(angle))) * circleRadius);
        } else {
            Self().Move(velocity * Time::Delta());
        }
    }
    float angle = 0;
};

class OrbitCamera : public PlatformTest {
protected:
    OrbitCamera() {
        Object& followed = AddObject("Hero");
        walker = &followed.Add<Walker>();
        Object& eye = AddObject("Camera");
        eye.Add<Camera>();
        orbit = &eye.Add<CustomCharacterCamera>();
        orbit->Focus = followed;
        hero = &followed;
        Step();
    }

    float Yaw() const { return orbit->OrbitAngles.y; }
    void Look(float push) {
        control_registry::Hold("Horizontal Camera", push);
        Step(10);
        control_registry::Unhold("Horizontal Camera", push);
    }

    Object* hero = nullptr;
    Walker* walker = nullptr;
    CustomCharacterCamera* orbit = nullptr;
};

TEST_F(OrbitCamera, ItsFocusTrailsASprintWithinItsRadiusAndCatchesUpAtRest) {
    walker->velocity = {0, 0, 40};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_LE(Length(orbit->FocusPoint - hero->Position()), orbit->FocusRadius + 1e-4f) << frame;
    }
    EXPECT_GT(Length(orbit->FocusPoint - hero->Position()), .9f);
    walker->velocity = {};
    Wait(5s);
    EXPECT_LT(Length(orbit->FocusPoint - hero->Position()), .05f);
    // The camera stands its distance back from the focus, looking at it.
    const Vec3 toFocus = orbit->FocusPoint - orbit->Self().Position();
    EXPECT_NEAR(Length(toFocus), orbit->Distance, 1e-3f);
    EXPECT_GT(Dot(Normalized(toFocus), orbit->Self().Forward()), .999f);
}

TEST_F(OrbitCamera, TheLookPadTurnsItAndThePitchStaysWithinItsLimits) {
    Look(1);
    EXPECT_NEAR(Yaw(), orbit->RotationSpeed * 10 / 60.f, .5f);
    control_registry::Hold("Vertical Camera", 1);
    Wait(3s);
    control_registry::Unhold("Vertical Camera", 1);
    EXPECT_FLOAT_EQ(orbit->OrbitAngles.x, orbit->MaxVerticalAngle);
    Look(-1);
    Look(-1);
    EXPECT_GE(Yaw(), 0);
    EXPECT_LT(Yaw(), 360);
}

// It waits five seconds after the last look before it swings after the travel, and the swing is slow within
// 45 degrees of the heading, whether the heading lies ahead or behind.
TEST_F(OrbitCamera, SwingsBehindTheTravelOnlyFiveSecondsAfterTheLastLook) {
    Look(1);
    const float looked = Yaw();
    walker->velocity = {8, 0, 0};  // heading 90
    Wait(4.5s);
    EXPECT_FLOAT_EQ(Yaw(), looked);

    std::vector<float> turns;  // degrees a frame, with the distance still to turn
    std::vector<float> off;
    for (int frame = 0; frame < 600; ++frame) {
        const float before = Yaw();
        Step();
        turns.push_back(std::abs(DeltaAngle(before, Yaw())));
        off.push_back(std::abs(DeltaAngle(Yaw(), 90)));
    }
    EXPECT_LT(off.back(), 2);
    float fastest = 0, slowNear = 0;
    for (size_t i = 1; i < turns.size(); ++i) {
        if (off[i - 1] > 50) fastest = std::max(fastest, turns[i]);
        if (off[i - 1] < 20 && off[i - 1] > 1) slowNear = std::max(slowNear, turns[i]);
    }
    EXPECT_GT(fastest, 0);
    EXPECT_LT(slowNear, fastest * 20 / 45 + 1e-3f);
}

TEST_F(OrbitCamera, FollowsAWalkRoundACircleSlowly) {
    orbit->LastManualRotationTime = -100;
    walker->circleRadius = 10;
    walker->angularSpeed = 30;
    Wait(6s);
    float turned = 0, previous = Yaw();
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        turned += DeltaAngle(previous, Yaw());
        previous = Yaw();
    }
    // The heading turned 120 degrees; the camera went the same way, but not faster.
    EXPECT_GT(turned, 30);
    EXPECT_LE(turned, 125);
}

TEST_F(OrbitCamera, AWallBetweenTheFocusAndTheCameraBringsTheCameraInFrontOfIt) {
    // Pitch 45, yaw 0: the camera stands 3.5 m back and 3.5 m up; the wall stands 2 m behind the hero.
    Object& wall = AddObject("Wall").SetPosition({0, 0, -2});
    wall.Add<BoxCollider>(Vec3(20, 20, .5f));
    Step(2);
    // What it draws starts at its near plane, which must stand on the hero's side of the wall's face.
    const Vec3 at = orbit->Self().Position();
    const Vec3 nearPlane = at + orbit->Self().Forward() * orbit->RegularCamera->NearClip;
    EXPECT_GT(nearPlane.z, -1.75f);
    EXPECT_LT(Length(orbit->FocusPoint - at), orbit->Distance);
    // It still looks at the focus.
    EXPECT_GT(Dot(Normalized(orbit->FocusPoint - at), orbit->Self().Forward()), .999f);
    wall.Hide();
    Step();
    EXPECT_NEAR(Length(orbit->FocusPoint - orbit->Self().Position()), orbit->Distance, 1e-3f);
}

TEST(OrbitCameraHeading, CountsClockwiseFromNorth) {
    EXPECT_FLOAT_EQ(CustomCharacterCamera::GetAngle({0, 1}), 0);
    EXPECT_FLOAT_EQ(CustomCharacterCamera::GetAngle({1, 0}), 90);
    EXPECT_FLOAT_EQ(CustomCharacterCamera::GetAngle({0, -1}), 180);
    EXPECT_FLOAT_EQ(CustomCharacterCamera::GetAngle({-1, 0}), 270);
}

}  // namespace

#include "character/camera/robot_camera_controller.h"

#include "character/health/health.h"
#include "character/hub/robot_controller.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/step_smoothing.h"
#include "support/platform_test.h"

namespace {

using Zorvik::RobotCameraController;
using Zorvik::RobotController;

constexpr float PivotHeight = 1.5f;
// How far behind the pivot the city's values put the camera.
const float Behind = Zorvik::HeroCameraValues().normalZ;

// Stands in for the input component: hands the camera this step's axes, and runs the hero at `velocity`.
class StickAndPad : public Component {
public:
    Ref<RobotCameraController> camera;
    Ref<Object> hero;
    float lookX = 0, lookY = 0, horizontal = 0, vertical = 0, rightLeft = 0;
    Vec3 velocity{0};

private:
    void OnPhysicsStep() override {
        // The hero moves before the camera is called, so the camera works with this step's
        // position and not the last one's.
        hero->Move(velocity * Time::Delta());
        camera->RotateCamera(lookX, lookY, horizontal, vertical, rightLeft);
    }
};

class HeroCamera : public PlatformTest {
protected:
    HeroCamera() { Build(); }

    // A hero standing at the origin, facing north, with its camera and its input.
    void Build() {
        Object& rig = AddObject("Hero", [](Object& built) {
            built.Add<StepSmoothing>();
            built.Add<RobotController>().playerHealth = &built.Add<Zorvik::Health>();
        });
        auto& controller = *rig.Get<RobotController>();
        controller.isGrounded = true;
        Object& view = AddObject("Camera");
        view.Add<Camera>();
        auto& follower = view.Add<RobotCameraController>();
        follower.target = &rig;
        follower.kavrin = &controller;
        follower.cameraValues = Zorvik::HeroCameraValues();
        // As the city's rig starts it.
        follower.defaultDistance = follower.cameraValues.normalZ;
        follower.height = follower.cameraValues.normalY;
        follower.offSetPlayerPivot = PivotHeight;
        follower.cullingLayer = layers::CameraBlockers;
        auto& driver = AddObject("Input").Add<StickAndPad>();
        driver.camera = &follower;
        driver.hero = &rig;
        hero = &rig, hub = &controller, camera = &follower, input = &driver;
    }

    // Build assigns the four pointers anew, so a reference taken through them before this call no
    // longer belongs to the rig under test.
    void Rebuild() {
        Restart();
        Build();
    }

    Vec3 Pivot() const { return hero->Position() + Vec3(0, PivotHeight + camera->height, 0); }
    Vec3 CameraAt() const { return camera->Self().Position(); }
    float Yaw() const { return camera->Self().WorldEuler().y; }

    Object* hero = nullptr;
    RobotController* hub = nullptr;
    RobotCameraController* camera = nullptr;
    StickAndPad* input = nullptr;
};

TEST_F(HeroCamera, SettlesBehindTheHeroAndFollowsItsRun) {
    Wait(1s);
    // The hero faces along positive z from the origin, so behind it means a negative z offset.
    EXPECT_THAT(CameraAt(), IsNear(Pivot() + Vec3(0, 0, -Behind), 0.05f));
    EXPECT_THAT(camera->Self().Forward(), IsNear(axis::Forward, 0.01f));

    input->velocity = {0, 0, 6};
    Wait(2s);
    EXPECT_THAT(CameraAt(), IsNear(Pivot() + Vec3(0, 0, -Behind), 0.2f));
}

// 60 frames a second over 50 physics steps: without smoothing, every sixth frame would stand still.
TEST_F(HeroCamera, ARunAndASteadyDragMoveItEvenlyInEveryFrame) {
    Wait(1s);
    input->velocity = {0, 0, 6};
    input->lookX = 0.5f;
    Wait(1s);
    float yaw = Yaw();
    float z = CameraAt().z;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const float turned = DeltaAngle(yaw, Yaw());
        const float moved = CameraAt().z - z;
        // A full push turns 150 degrees a second, so 0.5 turns 75, which is 1.25 degrees in a
        // frame at 60 frames a second.
        EXPECT_NEAR(turned, 75.f / FramesPerSecond, 0.3f) << "frame " << frame;
        EXPECT_GT(moved, 0.f) << "frame " << frame;
        yaw = Yaw();
        z = CameraAt().z;
    }
}

// A jump should show the hero leaving the ground; a long climb or a rope flight must not leave it behind.
TEST_F(HeroCamera, ItsHeightTrailsAJumpBrieflyAndAFallOnlyALittle) {
    camera->heightFollowTime = 0.12f;
    camera->heightFollowLag = 1;
    camera->heightFollowDrop = 0.3f;
    Wait(1s);
    // Half a metre is less than the allowed lag of 1, so here only the follow time of 0.12 s is at
    // work; the 0.6 s wait below is five times that.
    hero->Move({0, 0.5f, 0});
    Step();
    const float trail = Pivot().y - CameraAt().y;
    EXPECT_GT(trail, 0.3f) << "the hero rises in the picture";
    Wait(0.6s);
    EXPECT_NEAR(CameraAt().y, Pivot().y, 0.02f) << "and the camera catches up";

    // At 30 m/s the hero climbs 3.6 m within one follow time, far more than the lag of 1, so it is
    // the limit that keeps the camera near. The extra 0.001 leaves room for rounding.
    input->velocity = {0, 30, 0};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Where the camera saw the hero: part of the way through its last step.
        const StepSmoothing::Shown shown;
        ASSERT_LE(Pivot().y - CameraAt().y, 1.001f) << "rising, frame " << frame;
    }
    input->velocity = {0, -30, 0};
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Needed here as in the rising loop: Pivot must read the hero's position as the camera saw
        // it.
        const StepSmoothing::Shown shown;
        ASSERT_LE(CameraAt().y - Pivot().y, 0.301f) << "falling, frame " << frame;
    }
}

TEST_F(HeroCamera, EasingToAnotherDistanceMovesItInEveryFrame) {
    Wait(2s);
    hub->isFlying = true;
    hub->isGrounded = false;
    // This step lets the camera take up the flying distance, so the loop measures the easing from
    // its first frame. The distance grows, hence z falls.
    Step();
    float z = CameraAt().z;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_LT(CameraAt().z, z) << "frame " << frame;
        z = CameraAt().z;
    }
}

TEST_F(HeroCamera, TurnsAsFastAsThePadIsDraggedAndTheStickIsHeld) {
    // The degrees are the yaw gathered in one second of full input: 150 for the pad, 120 for the
    // stick on the ground and 90 for the side axis in flight. The stick does not turn the camera
    // in the air.
    const struct {
        const char* what;
        float lookX, horizontal, rightLeft;
        bool flying;
        float degrees;
    } cases[] = {
        {"a drag of one screen height", 1, 0, 0, false, 150},
        {"a sideways stick", 0, 1, 0, false, 120},
        {"a sideways stick in the air", 0, 1, 0, true, 0},
        {"the side axis in flight", 0, 0, 1, true, 90},
    };
    for (const auto& each : cases) {
        // Yaw adds up over time, so it is cleared to measure this row's turn alone.
        camera->mouseX = 0;
        hub->isFlying = each.flying;
        hub->isGrounded = !each.flying;
        input->lookX = each.lookX, input->horizontal = each.horizontal, input->rightLeft = each.rightLeft;
        Wait(1s);
        input->lookX = input->horizontal = input->rightLeft = 0;
        // The turn eases in and out, but adds up to the whole drag.
        Wait(0.5s);
        EXPECT_NEAR(camera->mouseX, each.degrees, 4) << each.what;
    }
}

TEST_F(HeroCamera, PitchStopsAtItsLimitsAndYawStaysWithinATurn) {
    input->lookY = -3;
    // Three seconds at 3 times 150 degrees make 1350, more than three full turns, so the yaw has
    // to be wrapped to stay within 360.
    input->lookX = 3;
    Wait(3s);
    EXPECT_FLOAT_EQ(camera->mouseY, 80);
    EXPECT_LE(std::abs(camera->mouseX), 360);
    input->lookY = 3;
    Wait(2s);
    EXPECT_FLOAT_EQ(camera->mouseY, -40);
}

TEST_F(HeroCamera, SwingsBackBehindTheHeroAfterASecondAtRestButNotWhileAiming) {
    for (const bool aiming : {false, true}) {
        // A fresh rig keeps the lock and the turn of the first round out of the second.
        Rebuild();
        hero->SetWorldEuler({0, 90, 0});
        hub->isAiming = aiming;
        Wait(0.5s);
        input->lookX = 1;
        Wait(0.3s);
        input->lookX = 0;
        // The first check comes 0.5 s after the pad is let go and the second at 1.5 s, on either
        // side of the one second of rest.
        Wait(0.5s);
        EXPECT_FALSE(camera->lockCamera);
        Wait(1s);
        EXPECT_EQ(camera->lockCamera, !aiming);
        Wait(4s);
        // Measured from 90 degrees, the way the hero was turned above.
        const float behind = std::abs(DeltaAngle(Yaw(), 90));
        if (aiming) {
            EXPECT_GT(behind, 30) << "the camera stays where the player turned it";
        } else {
            EXPECT_LT(behind, 2);
        }
    }
}

TEST_F(HeroCamera, AHardResetOfAHeroLeaningBackLooksJustAboveLevel) {
    Wait(0.5s);
    hero->SetWorldEuler({-1, 350, 0});
    camera->HaradResetCamera();
    // The angles come out signed: a yaw of 350 becomes -10, and the lean stays -1. Read as 359,
    // that lean would lie beyond the pitch limit of 80 and the camera would look steeply down.
    EXPECT_NEAR(camera->mouseY, -1, 0.01f);
    EXPECT_NEAR(camera->mouseX, -10, 0.01f);
}

TEST_F(HeroCamera, TheHerosStateChoosesTheDistance) {
    const Zorvik::CameraValues& v = camera->cameraValues;
    // Changing cloth cancels the strafing distance, and in flight the forward axis picks between
    // the idle and the moving distance, with aiming or without.
    const struct {
        const char* what;
        bool strafing, changingCloth, tornado, flying, aiming;
        float vertical;
        float distance;
    } cases[] = {
        {"walking", false, false, false, false, false, 1, v.normalZ},
        {"strafing", true, false, false, false, false, 0, v.aimZ},
        {"strafing while changing cloth", true, true, false, false, false, 0, v.normalZ},
        {"in the tornado", false, false, true, false, false, 0, v.tornadoZ},
        {"hovering", false, false, false, true, false, 0, v.flyingIdleZ},
        {"flying on", false, false, false, true, false, 1, v.flyingMoveZ},
        {"aiming while hovering", false, false, false, true, true, 0, v.aimIdleZ},
        {"aiming while flying on", false, false, false, true, true, 1, v.aimMoveZ},
    };
    for (const auto& each : cases) {
        hub->isStrafing = each.strafing, hub->isChangingCloth = each.changingCloth;
        hub->isTornadoActive = each.tornado, hub->isFlying = each.flying, hub->isAiming = each.aiming;
        input->vertical = each.vertical;
        // A few frames are enough, because defaultDistance holds the chosen distance at once; the
        // camera's own movement towards it takes longer.
        Wait(0.05s);
        EXPECT_FLOAT_EQ(camera->defaultDistance, each.distance) << each.what;
    }
}

TEST_F(HeroCamera, AWallBetweenTheHeroAndTheCameraPullsTheCameraInFrontOfIt) {
    const struct {
        Layer layer;
        bool blocks;
    } cases[] = {{layers::Buildings, true}, {layers::Ground, true}, {layers::Props, false}};
    for (const auto& each : cases) {
        // Each layer needs a new scene, or the wall from the case before would still stand there.
        Rebuild();
        Wait(1s);
        AddObject("Wall").SetLayer(each.layer).SetPosition({0, 2, -2.5f}).Add<BoxCollider>(Vec3(6, 6, 0.2f));
        Wait(0.5s);
        const float z = CameraAt().z;
        if (each.blocks) {
            // The wall's face is at -2.4.
            EXPECT_GT(z, -2.4f);
            // The upper bound keeps the camera within 0.3 m of the wall's face, so it is pulled no
            // farther forward than needed.
            EXPECT_LT(z, -2.1f);
        } else {
            // Props are not among the blocking layers, so the camera keeps its full distance.
            EXPECT_NEAR(z, -Behind, 0.05f);
        }
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }
}

// Only one corner of the near plane is behind the pole, but that corner would show its inside.
TEST_F(HeroCamera, APoleThatOnlyOneCornerWouldCutStillPullsTheCamera) {
    Wait(1s);
    // Taken while the camera stands at its full distance, before the pole exists, so that the pole
    // can be placed on the line from the pivot to this corner.
    const auto corners = Zorvik::Extent::NearClipPlanePoints(*camera->_camera, CameraAt(), 0);
    const Vec3 halfway = (Pivot() + corners.LowerLeft) / 2.f;
    AddObject("Pole").SetLayer(layers::Buildings).SetPosition(halfway).Add<BoxCollider>(Vec3(0.05f));
    Step();
    // The camera comes in to the distance at which the pole was met, less 0.2 m, along its own
    // line straight behind the pivot. The tolerance covers the pole's half width of 0.025.
    EXPECT_NEAR(CameraAt().z, -(Distance(Pivot(), halfway) - 0.2f), 0.05f);
}

TEST_F(HeroCamera, TheNearPlanesCornersAreWhereTheCameraSeesItsEdges) {
    Step();
    const Camera& view = *camera->_camera;
    const Vec3 at = view.Self().Position();
    // The margin of 0.5 makes the rectangle one and a half times as large. In viewport units half
    // its size grows from 0.5 to 0.75 around the centre at 0.5, which gives edges at 1.25 and
    // -0.25.
    const auto corners = Zorvik::Extent::NearClipPlanePoints(view, at, 0.5f);
    EXPECT_THAT(view.WorldToViewport(corners.UpperRight), IsNear(Vec3(1.25f, 1.25f, view.NearClip), 1e-3f));
    EXPECT_THAT(view.WorldToViewport(corners.LowerLeft), IsNear(Vec3(-0.25f, -0.25f, view.NearClip), 1e-3f));
    EXPECT_THAT(view.WorldToViewport(corners.UpperLeft), IsNear(Vec3(-0.25f, 1.25f, view.NearClip), 1e-3f));
    EXPECT_THAT(view.WorldToViewport(corners.LowerRight), IsNear(Vec3(1.25f, -0.25f, view.NearClip), 1e-3f));
}

}  // namespace

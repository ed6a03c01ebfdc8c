/*
 * Checks how CameraRig moves a camera between virtual cameras. Showing or hiding a view's object
 * switches it on or off, the rig picks the one switched on last, and the tests read the resulting
 * pose from the camera. The camera also has a pose of its own, which rules move and to which the
 * rig returns when no view is left.
 */
#include "platform/sequence/camera_rig.h"

#include "platform/render/camera.h"
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

class CameraBlends : public PlatformTest {
protected:
    CameraBlends() {
        rig.BlendTime = 1;
        // Lets the rig run a frame without any view, so the first one shown is blended to and not
        // cut to.
        Step();
    }

    // Hidden at first, so that a test's Show is what switches the view on.
    VirtualCamera& AddView(Vec3 position) {
        return AddHiddenObject("View").SetPosition(position).Add<VirtualCamera>();
    }

    Camera& camera = AddObject("Camera").Add<Camera>();
    CameraRig& rig = camera.Self().Add<CameraRig>();
};

TEST_F(CameraBlends, BlendsToTheViewSwitchedOnLastAndFallsBackAsTheyGo) {
    // Built before the first view, so the order of switching on is told apart from the order of
    // building.
    VirtualCamera& second = AddView({10, 0, 20});
    VirtualCamera& first = AddView({10, 0, 0});
    first.FieldOfView = 40;
    first.Show();
    Wait(0.5s);
    EXPECT_TRUE(rig.IsBlending());
    // Halfway through the blend: x between 0 and 10, and the field of view between 60 and 40.
    EXPECT_THAT(camera.Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_NEAR(camera.FieldOfView, 50, 0.01f);

    second.Show();
    Step();
    // An interrupted blend goes on from where the camera is now, without a jump.
    EXPECT_THAT(camera.Position(), IsNear(Vec3(5, 0, 0), 0.1f));
    Wait(1s);
    EXPECT_FALSE(rig.IsBlending());
    EXPECT_THAT(camera.Position(), IsNear(second.Position()));

    second.Hide();
    Wait(1s);
    EXPECT_EQ(rig.ActiveCamera(), Ref(&first));
    Destroy(first.Self());
    Wait(0.5s);
    EXPECT_TRUE(rig.IsBlending());
    Wait(1s);
    EXPECT_EQ(camera.Position(), Vec3(0));
    EXPECT_EQ(camera.FieldOfView, 60);
}

TEST_F(CameraBlends, TheRuleThatDrivesTheCameraIsNotDisturbed) {
    // Moves by one unit a second relative to the camera's own pose. After 4 s that pose is at z =
    // 4, so nothing of the view's pose may have leaked into it.
    camera.Self().Add<Probe>().onUpdate = [&] { camera.Self().Move({0, 0, Time::Delta()}); };
    VirtualCamera& pan = AddView({50, 50, 50});
    pan.Show();
    Wait(2s);
    EXPECT_THAT(camera.Position(), IsNear(pan.Position()));
    pan.Hide();
    Wait(2s);
    EXPECT_THAT(camera.Position(), IsNear(Vec3(0, 0, 4)));
}

TEST_F(CameraBlends, APauseHoldsABlendButNotACut) {
    Time::SetScale(0);
    AddView({10, 0, 0}).Show();
    Wait(2s);
    EXPECT_TRUE(rig.IsBlending());
    EXPECT_EQ(camera.Position(), Vec3(0));

    // A restarted rig has nothing to blend from and cuts to the active view, even in the pause.
    camera.Self().Restart();
    Step();
    EXPECT_EQ(camera.Position(), Vec3(10, 0, 0));

    VirtualCamera& cut = AddView({0, 7, 0});
    cut.BlendTime = 0;
    cut.Show();
    Step();
    EXPECT_FALSE(rig.IsBlending());
    EXPECT_EQ(camera.Position(), cut.Position());
}

TEST_F(CameraBlends, AFollowingViewStartsBehindItsTargetThenLagsAndRulesSeeIt) {
    Object& car = AddObject("Car").SetWorldEuler({0, 90, 0});
    VirtualCamera& chase = AddView({});
    chase.Follow = chase.LookAt = car;
    chase.FollowOffset = {0, 0, -6};
    chase.FollowDamping = 0.5f;
    chase.BlendTime = 0;
    chase.Show();
    Step();
    // The car faces along x, so an offset of -6 on its own z is x = -6. The first frame goes there
    // undamped.
    EXPECT_THAT(camera.Position(), IsNear(Vec3(-6, 0, 0)));

    Vec3 seenByRules;
    car.Add<Probe>().onUpdate = [&] { seenByRules = camera.Self().Forward(); };
    car.Move({10, 0, 0});
    Wait(0.5s);
    // The target is now x = 4. After one damping time of 0.5 s the gap of 10 has shrunk to 10 / e,
    // about 3.68, leaving x near 0.32.
    EXPECT_NEAR(camera.Position().x, 4 - 10 / std::numbers::e, 0.01f);
    EXPECT_THAT(seenByRules, IsNear(axis::Right));
}

}  // namespace

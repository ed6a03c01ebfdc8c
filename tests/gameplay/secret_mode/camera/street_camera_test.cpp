/*
 * Drives the street's camera rig frame by frame and checks where it ends up. CameraFollow places
 * the rig from the tagged players and keeps it within the street or a wave's area, while CamShake
 * and CamSlowMotionDelay are added to the rig by the tests that need them. The shake must leave no
 * trace in a position that the follower also writes, and slow motion changes the global time scale
 * that must afterwards be put back.
 */
#include "gameplay/secret_mode/camera/street_camera.h"

#include "core/tags.h"
#include "gameplay/secret_mode/flow/level_init.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;

class StreetCamera : public PlatformTest {
protected:
    StreetCamera() {
        // The street runs towards smaller x, so MinLeft is the larger bound: the rig's x stays
        // between -100 and 0.
        follow.MinLeft = 0;
        follow.MaxRight = -100;
    }

    Object& AddFighter(Vec3 at) { return AddObject("Hero").SetTag(tags::Player).SetPosition(at); }

    // The rig must be declared before the two references below, which are made from it, and the
    // constructor's body relies on all three.
    Object& rig = AddObject("GameCamera");
    Camera& camera = rig.Add<Camera>();
    CameraFollow& follow = rig.Add<CameraFollow>();
};

TEST_F(StreetCamera, FramesTheMidpointOfTwoPlayersFromTheirSideOfTheStreet) {
    // The midpoint is (-4 - 8) / 2 = -6 along the street and 0 in depth, and the camera stands 2
    // above it and 10 in front.
    AddFighter({-4, 0, 1});
    AddFighter({-8, 0, -1});
    follow.UpdatePlayerTargets();
    Step();
    EXPECT_THAT(rig.Position(), IsNear(Vec3(-6, 2, 10), 0.001f));

    // It looks back at the street from +z, slightly down, with the street's way on (-x) to its right.
    EXPECT_THAT(rig.Forward(), IsNear(Normalized(Vec3(0, -0.0666f, -0.9978f)), 0.001f));
    EXPECT_THAT(rig.Right(), IsNear(Vec3(-1, 0, 0), 0.001f));
    EXPECT_EQ(Camera::Main().Ptr(), &camera);
}

TEST_F(StreetCamera, FollowsWithDampingAndKeepsWithinTheStreet) {
    Object& hero = AddFighter({-10, 0, 0});
    Step();
    hero.SetPosition({-20, 0, 0});
    Step();
    EXPECT_GT(rig.Position().x, -11) << "a frame moves it only a little way";
    Wait(4s);
    EXPECT_NEAR(rig.Position().x, -20, 0.05f);

    hero.SetPosition({30, 0, 0});
    Wait(4s);
    EXPECT_FLOAT_EQ(rig.Position().x, 0) << "stops at the start of the street";
    hero.SetPosition({-300, 0, 0});
    Wait(4s);
    EXPECT_FLOAT_EQ(rig.Position().x, -100) << "and at its end";

    // A hero made again, as a restart does, is followed in its turn.
    Destroy(hero);
    // A frame passes with no player at all. Nothing here calls UpdatePlayerTargets, so the
    // follower has to find the new hero by itself.
    Step();
    AddFighter({-50, 0, 0});
    Wait(4s);
    EXPECT_NEAR(rig.Position().x, -50, 0.05f);
}

TEST_F(StreetCamera, StopsAtTheCurrentWavesAreaUntilThereIsNone) {
    Object& area = AddObject("Wave area").SetPosition({-20, 0, 0});
    follow.CurrentAreaCollider = area.Add<BoxCollider>(Vec3(4));
    follow.UseWaveAreaCollider = true;
    // The limit is the area's x plus this offset: -20 + 5 = -15, and -30 + 5 = -25 after the area
    // moves, though the hero waits at -40.
    follow.AreaColliderViewOffset = 5;
    AddFighter({-40, 0, 0});
    Wait(2s);
    EXPECT_FLOAT_EQ(rig.Position().x, -15);

    // The next wave's area takes over.
    area.SetPosition({-30, 0, 0});
    Wait(4s);
    EXPECT_FLOAT_EQ(rig.Position().x, -25);

    // Once an area is gone, the street's own end rules for good.
    Destroy(area);
    Wait(4s);
    EXPECT_NEAR(rig.Position().x, -40, 0.05f);
    EXPECT_FALSE(follow.UseWaveAreaCollider);
    // The follower has switched UseWaveAreaCollider off itself, so a new collider alone must not
    // bring the limit back.
    follow.CurrentAreaCollider = AddObject("Later").Add<BoxCollider>();
    Step();
    EXPECT_NEAR(rig.Position().x, -40, 0.05f);
}

TEST_F(StreetCamera, AShakeReturnsTheCameraWhereItWas) {
    AddFighter({-6, 0, 0});
    CamShake& shake = rig.Add<CamShake>();
    shake.camShakeX = shake.camShakeY = Curve{{0, 0}, {0.5f, 0.2f}, {1, 0}};
    shake.randomize = true;
    Step();
    const Vec3 rest = rig.Position();
    shake.Shake(2);
    Wait(0.25s);
    // The curve peaks at 0.2 halfway and Shake(2) doubles it, so x and y are each off by 0.4. With
    // randomize on, the distance is compared and not the direction.
    EXPECT_NEAR(Distance(rig.Position(), rest), 0.4f * std::sqrt(2.f), 0.05f);
    Wait(0.3s);
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(rig.Position(), rest);

    // A camera that nothing follows with is moved by the shake itself, and put back.
    Object& still = AddObject("Still camera").SetPosition({1, 2, 3});
    CamShake& alone = still.Add<CamShake>();
    alone.camShakeZ = Curve{{0, 1}, {1, 1}};
    alone.Shake(1);
    Step();
    EXPECT_NE(still.Position(), Vec3(1, 2, 3));
    // The second shake starts while the camera is displaced. Taking that place as its rest would
    // leave the camera off its mark for good.
    alone.Shake(1);
    Wait(0.6s);
    EXPECT_EQ(still.Position(), Vec3(1, 2, 3));
}

TEST_F(StreetCamera, SlowMotionLastsItsRealTimeAndRestoresTheModesTimeScale) {
    auto& slow = rig.Add<CamSlowMotionDelay>();
    slow.StartSlowMotionDelay(1);
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    // At a scale of 0.2 only about 0.21 s of game time passes here, so the delay of 1 s has to be
    // counted in real time.
    Wait(1.05s);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    secret_mode::Resources::SetGameSettings({.timeScale = 0.8f});
    slow.StartSlowMotionDelay(0.5f);
    Wait(0.55s);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.8f);
}

}  // namespace

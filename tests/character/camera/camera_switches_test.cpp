/*
 * Checks the components that act when a camera comes on, goes off or blends to another view, and
 * the pinch that zooms the map. The fixture provides a game manager with two display objects and a
 * player camera whose watch raises static events as a blend starts and ends. Tests show or hide a
 * view and let time pass, with waits that end just before and just after a deadline. The display
 * objects are shared state, so a test that goes through several cases sets them again itself.
 */
#include "character/camera/camera_switches.h"

#include "character/camera/camera_blend_watch.h"
#include "character/camera/camera_culling.h"
#include "character/camera/map_pinch_zoom.h"
#include "character/camera/shot_camera.h"
#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "platform/input/input.h"
#include "platform/kits/smooth_follow/smooth_follow.h"
#include "platform/render/camera.h"
#include "platform/sequence/camera_rig.h"
#include "support/platform_test.h"

namespace {

// A play manager with its display, and a player camera whose rig blends to a view in one second.
class CameraSwitches : public PlatformTest {
protected:
    CameraSwitches() {
        game = &AddObject("GameManager").Add<GameManager>();
        game->UserInterface = &AddObject("UserInterface");
        game->MapCanvas = &AddObject("MapCanvas");
        Object& eye = AddObject("PlayerCamera");
        eye.Add<Camera>();
        // The waits in the blend tests are counted from this one second.
        eye.Add<CameraRig>().BlendTime = 1;
        watch = &eye.Add<cinemachineCheckState>();
        // The view starts hidden, so the camera begins on its own view and showing this one starts
        // a blend.
        view = &AddHiddenObject("View").SetPosition({0, 10, 0}).Add<VirtualCamera>();
        Step();
    }

    // False as soon as either part is hidden.
    bool DisplayShown() const { return game->UserInterface->IsActive() && game->MapCanvas->IsActive(); }

    GameManager* game = nullptr;
    cinemachineCheckState* watch = nullptr;
    VirtualCamera* view = nullptr;
};

TEST_F(CameraSwitches, ABlendHidesTheDisplayWhichEachKindOfFormGetsBackInItsTime) {
    const struct {
        bool robot, flying, animal;
        std::optional<float> back;  // seconds after the blend, or never
    } cases[] = {
        {false, true, false, 2},
        {false, false, true, 2},
        // The robot's restore turns its camera behind it, and leaves the display to the robot's own rules.
        {true, false, false, std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.robot ? "robot" : each.flying ? "flying" : "animal");
        watch->isRobot = each.robot, watch->isFlying = each.flying, watch->isAnimal = each.animal;
        int started = 0, finished = 0;
        cinemachineCheckState::onCameraBlendStarted.Add(*watch, [&] { ++started; });
        cinemachineCheckState::onCameraBlendFinished.Add(*watch, [&] { ++finished; });
        view->Self().Restart();
        Wait(0.5s);
        EXPECT_FALSE(DisplayShown());
        Wait(0.5s);
        // The two half seconds just reach the end of the blend; one more step lets the watch
        // notice it and raise the finish event.
        Step();
        EXPECT_EQ(started, 1);
        EXPECT_EQ(finished, 1);
        // 1.9 s and then 0.2 s put one check on each side of the 2 s delay.
        Wait(1.9s);
        EXPECT_FALSE(DisplayShown());
        Wait(0.2s);
        EXPECT_EQ(DisplayShown(), each.back.has_value());
        // The events are static and the handlers refer to this round's counters, so they must be
        // removed before the counters go out of scope.
        cinemachineCheckState::onCameraBlendStarted.RemoveAll(*watch);
        cinemachineCheckState::onCameraBlendFinished.RemoveAll(*watch);
        game->UserInterface->Show(), game->MapCanvas->Show();
        // The blend back to the camera's own view restores again; let it before the next case.
        view->Self().Hide();
        // Long enough for the 1 s blend back and the 2 s delay after it, so no late restore
        // reaches the next case.
        Wait(3.5s);
        game->UserInterface->Show(), game->MapCanvas->Show();
    }
}

TEST_F(CameraSwitches, ACutScenesBlendNeitherHidesNorRestoresTheDisplay) {
    watch->isAnimal = true;
    game->isCutScenePlaying = true;
    // The map starts hidden and the interface shown, so a wrong restore would show on the first
    // and a wrong hide on the second.
    game->MapCanvas->Hide();
    view->Self().Show();
    Wait(0.5s);
    EXPECT_TRUE(game->UserInterface->IsActive());
    Wait(3s);
    EXPECT_FALSE(game->MapCanvas->IsActive());
    EXPECT_FALSE(watch->wasBlendingLastFrame);
}

TEST_F(CameraSwitches, ABlendThatStartsAgainBeforeTheRestoreKeepsTheDisplayAway) {
    watch->isCar = true;
    view->Self().Show();
    Wait(1.1s);
    Wait(1.5s);
    view->Self().Hide();  // back to the camera's own view, a second blend
    // The first blend ended at 1 s and the second began at 2.6 s. At 3.2 s the second is still
    // running, and a restore due 2 s after the first would already have come.
    Wait(0.6s);
    EXPECT_FALSE(DisplayShown());
    Wait(3s);
    EXPECT_TRUE(DisplayShown());
}

TEST_F(CameraSwitches, AShotCameraGoesAfterItsLifetimeWithTheDisplayBackEachTimeItIsShown) {
    Object& shot = AddHiddenObject("Shot");
    shot.Add<Camera>();
    auto& life = shot.Add<DeactiveCameraMainCM>();
    life.LifeTime = 1;
    for (int time = 0; time < 2; ++time) {
        game->UserInterface->Hide();
        game->MapCanvas->Hide();
        shot.Show();
        life.LifeTime = 5;  // lengthened while it shows: counts for the next showing only
        Wait(0.9s);
        EXPECT_TRUE(shot.IsActive());
        Wait(0.2s);
        EXPECT_FALSE(shot.IsActive());
        EXPECT_TRUE(DisplayShown());
        // The field is back at the value this showing began with, so the second round also lasts 1
        // s.
        EXPECT_EQ(life.LifeTime, 1);
    }
    // Cut short and shown again, it counts afresh.
    shot.Show();
    // Two stretches of 0.6 s add up to more than the 1 s lifetime, so the camera is still on only
    // if hiding it dropped the first count.
    Wait(0.6s);
    shot.Hide();
    shot.Show();
    Wait(0.6s);
    EXPECT_TRUE(shot.IsActive());
}

TEST_F(CameraSwitches, ThePlayerCamerasReachIsGivenToTheCameraOnceAsItStarts) {
    Object& eye = AddHiddenObject("FormCamera");
    Camera& camera = eye.Add<Camera>();
    auto& culling = eye.Add<camLayringSystem>();
    eye.Show();
    Step();
    const Layer scenery{12};
    EXPECT_EQ(culling.cullingDist, 50);
    EXPECT_EQ(camera.CullDistance(scenery), 50);
    // Buildings are left without a distance limit, while the scenery layer gets one.
    EXPECT_EQ(camera.CullDistance(layers::Buildings), Infinity);

    // Showing the camera again with isPlayer set raises the component's own value, but the camera
    // keeps the 50 it was given on its first start.
    culling.isPlayer = true;
    eye.Hide();
    eye.Show();
    Step();
    EXPECT_EQ(culling.cullingDist, camLayringSystem::FullReach);
    EXPECT_EQ(camera.CullDistance(scenery), 50);
}

// The switches that act as their camera comes on, each time it does.
TEST_F(CameraSwitches, AFocalPointShowsWithItsCameraAndAChaseCameraTakesItsLength) {
    Object& point = AddHiddenObject("FocalPoint");
    Object& eye = AddHiddenObject("FormCamera");
    eye.Add<EnableFocusCamera>().CameraFocalPoint = point;
    auto& chase = eye.Add<SmoothFollow>();
    chase.target = point;
    auto& length = eye.Add<SetCameraLength>();
    length.smCamera = chase;
    length.CameraLength = 7;
    Step();
    EXPECT_FALSE(point.IsActive());
    eye.Show();
    Step();
    EXPECT_TRUE(point.IsActive());
    EXPECT_EQ(chase.distance, 7);
    chase.distance = 12;  // a boost pulled it back
    eye.Hide();
    EXPECT_FALSE(point.IsActive());
    eye.Show();
    // Checked without a step, so the length must be set as the camera is shown, not in a later
    // update.
    EXPECT_EQ(chase.distance, 7);
}

TEST_F(CameraSwitches, TwoFingersZoomTheMapAndNeverTurnItOver) {
    Camera& map = AddObject("BigMapCamera").Add<Camera>();
    map.Orthographic = true;
    // The size is negative here, so zooming by spreading the fingers raises it towards 0, and
    // crossing 0 would turn the picture over.
    map.OrthographicSize = -20;
    auto& pinch = AddObject("BigMap").Add<CameraZoomPinch>();
    pinch.mapCamera = map;
    input_queue::AddTouch(0, TouchPhase::Down, {500, 300});
    Step();
    input_queue::AddTouch(0, TouchPhase::Move, {400, 300});
    Step();
    EXPECT_EQ(map.OrthographicSize, -20) << "one finger pans, it does not zoom";

    input_queue::AddTouch(1, TouchPhase::Down, {600, 300});
    Step();
    // The first finger rests at 400, so the gap grows from 200 to 300 px.
    input_queue::AddTouch(1, TouchPhase::Move, {700, 300});  // spread by 100 px
    Step();
    EXPECT_NEAR(map.OrthographicSize, -20 + 100 * pinch.TouchZoomSpeed, 1e-4f);
    input_queue::AddTouch(1, TouchPhase::Move, {1200, 300});  // far enough to pass 0
    Step();
    EXPECT_LT(map.OrthographicSize, 0);
    // The gap grows by another 500 px, but the size stops at the negative of the bound.
    EXPECT_NEAR(map.OrthographicSize, -pinch.ZoomMinBound, 1e-4f);
}

}  // namespace

/*
 * Checks how poses pass down the object tree and how StepSmoothing shows motion that happens in
 * physics steps. Physics runs at 50 steps a second and these tests at 60 frames, so raw positions
 * would advance unevenly. The smoothing tests read the shown position in late update and the real
 * one in the physics step or after the frame.
 */
#include "platform/scene/step_smoothing.h"
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

using Poses = PlatformTest;

TEST_F(Poses, AChildFollowsEveryChangeAboveItAndKeepsItsPlaceWhenRehomed) {
    Object& car = AddObject("Car");
    Object& lamp = car.AddChild("Body").AddChild("Lamp").SetLocalPosition({0, 0, 1});
    EXPECT_THAT(lamp.Position(), IsNear(Vec3(0, 0, 1)));

    // The lamp's local (0, 0, 1) doubles to 2, the quarter turn points it along x, and the car's
    // 10 makes 12.
    car.SetPosition({10, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(Vec3(2));
    EXPECT_THAT(lamp.Position(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(car.PointToLocal(lamp.Position()), IsNear(Vec3(0, 0, 1)));

    // Rehoming keeps the world pose, so the local pose has to absorb the crane's height and its
    // tilt.
    lamp.SetParent(AddObject("Crane").SetPosition({0, 5, 0}).SetLocalEuler({30, 0, 0}));
    EXPECT_THAT(lamp.Position(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(lamp.Forward(), IsNear(axis::Right));
    EXPECT_THAT(lamp.WorldScale(), IsNear(Vec3(2)));
}

TEST_F(Poses, NonsenseIsRefused) {
    Object& car = AddObject("Car");
    car.SetPosition({NAN, 0, 0});
    ExpectOneError("not finite");
    car.SetRotation(Quat(NAN, 0, 0, 0));
    ExpectOneError("not finite");
    car.SetParent(car.AddChild("Wheel"));
    ExpectOneError("its own ancestor");
    // After the three refusals the car still has its first pose, so a point maps to itself.
    EXPECT_THAT(car.PointToWorld(axis::Up), IsNear(axis::Up));
}

TEST_F(Poses, WhatMovesInPhysicsStepsIsShownMovingEvenlyButIsNotReallyMoved) {
    Object& runner = AddObject("Runner");
    runner.Add<StepSmoothing>();
    Probe& probe = runner.Add<Probe>();
    std::vector<float> shown;
    probe.onPhysicsStep = [&] { runner.Move(axis::Right * 6.f * Time::Delta()); };
    probe.onLateUpdate = [&] { shown.push_back(runner.Position().x); };
    Wait(1s);

    // The first frame is shorter than a physics step, so the first difference belongs to the start
    // of the motion. From then on 6 units a second over 60 frames give 0.1 a frame, where raw
    // steps would give 0.12 or 0.
    for (size_t frame = 2; frame < shown.size(); ++frame)
        EXPECT_NEAR(shown[frame] - shown[frame - 1], 0.1f, 1e-3f);
    EXPECT_NEAR(runner.Position().x, 6, 1e-4f);

    // A position set while the smoothed one is shown must win over the return to the real one.
    probe.onLateUpdate = [&] { runner.SetPosition({100, 0, 0}); };
    Step(2);
    EXPECT_EQ(runner.Position().x, 100);
}

TEST_F(Poses, WhatSetsOffAfterRestingIsShownMovingEvenlyAndStopsWhereItReallyIs) {
    Object& runner = AddObject("Runner");
    runner.Add<StepSmoothing>();
    Probe& probe = runner.Add<Probe>();
    bool running = false;
    std::vector<float> shown;
    probe.onPhysicsStep = [&] {
        if (running) runner.Move(axis::Right * 6.f * Time::Delta());
    };
    probe.onLateUpdate = [&] { shown.push_back(runner.Position().x); };
    Wait(1s);
    EXPECT_THAT(shown, testing::Each(0.f));

    // The second lap sets off from a new resting place, so smoothing must not reach back to stale
    // steps.
    for (int lap = 0; lap < 2; ++lap) {
        shown.clear();
        running = true;
        Wait(1s);
        for (size_t frame = 2; frame < shown.size(); ++frame)
            EXPECT_NEAR(shown[frame] - shown[frame - 1], 0.1f, 1e-3f);
        running = false;
        Wait(0.5s);
        EXPECT_EQ(shown.back(), runner.Position().x);
    }
}

TEST_F(Poses, SomethingSwitchedOffWhileShownSmoothedStopsWhereItReallyIs) {
    Object& runner = AddObject("Runner");
    runner.Add<StepSmoothing>();
    Object& bench = AddObject("Bench").SetPosition({3, 0, 0});
    bench.Add<StepSmoothing>();
    Probe& probe = runner.Add<Probe>();
    Vec3 truth;
    probe.onPhysicsStep = [&] {
        runner.Move(axis::Right * 6.f * Time::Delta());
        truth = runner.Position();
    };
    Wait(0.5s);

    probe.onLateUpdate = [&] {
        // 31 frames last about 0.517 s, which is 25 steps and a remainder, so the shown place
        // differs from that of the last step.
        EXPECT_NE(runner.Position(), truth);
        runner.Hide();
    };
    Step(1);
    EXPECT_EQ(runner.Position(), truth);
    // Hiding one smoothed object must leave the other one's pose alone.
    EXPECT_EQ(bench.Position(), Vec3(3, 0, 0));
}

}  // namespace

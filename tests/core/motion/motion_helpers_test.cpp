/*
 * Checks a control loop against its formula and a chain of objects against known compass angles.
 * Both are worked by direct calls, without running any frames.
 */
#include "core/motion/orbiting.h"
#include "core/motion/pid_controller.h"
#include "platform/base/time.h"
#include "support/platform_test.h"

namespace {

class MotionHelpers : public PlatformTest {};

TEST_F(MotionHelpers, AHoverLoopPushesTowardsItsGoalAndBrakesOnceThere) {
    PIDController hover;
    // Wide limits keep the raw sum from being cut off; the default limits are -1 and 1, as the
    // clamped controller below shows.
    hover.maximum = 100;
    hover.minimum = -100;
    const float error = 2;
    const float first = hover.Seek(error, 0);
    // On the first call the previous error counts as 0, so the rate of change is the whole error
    // over one physics step.
    EXPECT_NEAR(first,
                error * hover.pCoeff + error * Time::PhysicsStep * hover.iCoeff +
                    error / Time::PhysicsStep * hover.dCoeff,
                1e-3f);
    const float settled = hover.Seek(0, 0);
    // At zero error the proportional term vanishes and the integral stays as it was, which leaves
    // the brake of -2 over the step to dominate.
    EXPECT_NEAR(settled, -error * hover.dCoeff / Time::PhysicsStep + hover.integral * hover.iCoeff, 1e-3f)
        << "arriving brakes against the rate of approach";

    PIDController clamped;
    EXPECT_EQ(clamped.Seek(50, 0), 1);
    EXPECT_EQ(clamped.Seek(-50, 0), -1);
}

TEST_F(MotionHelpers, AChainOfPiecesFacesAlongItselfAndALonePieceStaysAsItIs) {
    auto& chain = AddObject("Chain").Add<PrefabContainer>();
    Object& lone = AddObject("Lone").SetWorldEuler({0, 30, 0});
    chain.Prefabs = {lone};
    chain.UpdateRotation();
    // With no neighbour there is no direction to take, so the 30 degrees stay.
    EXPECT_NEAR(lone.WorldEuler().y, 30, 1e-3f);

    Object& middle = AddObject("Middle").SetPosition({0, 0, 10});
    Object& last = AddObject("Last").SetPosition({10, 0, 10});
    chain.Prefabs = {lone, middle, last};
    chain.UpdateRotation();
    EXPECT_NEAR(lone.WorldEuler().y, 0, 1e-3f) << "facing north to the middle";
    EXPECT_NEAR(middle.WorldEuler().y, 90, 1e-3f) << "facing east to the last";
    EXPECT_NEAR(last.WorldEuler().y, 90, 1e-3f) << "and the last takes its turn";
}

}  // namespace

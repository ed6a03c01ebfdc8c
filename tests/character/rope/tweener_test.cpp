/*
 * Runs a timed move and turn one physics step a frame, so that progress can be counted in steps.
 */
#include "character/rope/tweener.h"

#include "support/platform_test.h"

namespace {

class TweenerTest : public PlatformTest {
protected:
    TweenerTest() {
        tweener = AddObject("Tweener").Add<Zorvik::Tweener>();
        Step();
    }
    // One frame of exactly one physics step.
    void PhysicsStep(int steps = 1) {
        for (int i = 0; i < steps; ++i) runtime->RunFrame(Time::PhysicsStep);
    }

    Ref<Zorvik::Tweener> tweener;
};

TEST_F(TweenerTest, AMoveEndsExactlyOnItsTargetAtItsTimeAndCallsBackOnce) {
    Object& rig = AddObject("Rig");
    int calls = 0;
    ASSERT_EQ(Zorvik::Tweener::Instance(), tweener);
    tweener->MoveTo(rig, {0, 3, 10}, 0.2f, [&calls] { ++calls; });
    tweener->RotateTo(rig, Euler(0, 90, 0), 0.2f);
    // Five steps bring the 0.2 s move half way, to (0, 1.5, 5), and five more end it, so a step is
    // 0.02 s.
    PhysicsStep(5);
    EXPECT_THAT(rig.Position(), IsNear(Vec3(0, 1.5f, 5)));
    EXPECT_EQ(calls, 0);
    PhysicsStep(5);
    EXPECT_EQ(rig.Position(), Vec3(0, 3, 10));
    EXPECT_NEAR(Angle(rig.Rotation(), Euler(0, 90, 0)), 0, 1e-3f);
    EXPECT_EQ(calls, 1);
    // Steps past the end show that a finished tween is dropped and cannot call back again.
    PhysicsStep(5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tweener->tweens.empty());
}

}  // namespace

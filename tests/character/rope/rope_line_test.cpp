/*
 * Checks the curve maker on its own and then the line through its states: increasing,
 * straightening, decreasing, disabled. A shot sets how long the first two last, the tests wait
 * until a moment inside a state, and Decrease starts the fade.
 */
#include "character/rope/rope.h"
#include "platform/render/effects/line_renderer.h"
#include "support/platform_test.h"

namespace {

using Zorvik::State;

class RopeLine : public PlatformTest {
protected:
    RopeLine() {
        AddObject("Line", [this](Object& line) {
            lr = line.Add<LineRenderer>(RibbonStyle{.material = MakeMaterial()});
            rope = line.Add<Zorvik::Rope>();
            rope->HookPlaceholder = AddObject("Hand");
        });
        Step();
    }

    float Progress() const { return rope->mat->progress; }
    // The line's far end, in the world.
    Vec3 End() const { return rope->Self().PointToWorld(lr->Points.back()); }

    Ref<LineRenderer> lr;
    Ref<Zorvik::Rope> rope;
};

TEST_F(RopeLine, ALongShotSpiralsOverItsFirstThirtyMetresAndRunsStraightToTheAnchor) {
    Zorvik::RopePointsMaker maker(Zorvik::Rope::SpiralPhiSpeed, Zorvik::Rope::SpiralMaxR,
                                  Zorvik::Rope::SpiralMaxL, Zorvik::Rope::SpiralDz);
    const std::vector<Vec3>& points = maker.CreateCurve(60);
    // Steps of 0.1 m cover the first 30 m, and one more point leaps the other 30 m to the anchor.
    ASSERT_EQ(points.size(), 302u) << "the hand, 300 steps and the anchor";
    EXPECT_EQ(points.front(), Vec3(0));
    EXPECT_NEAR(points[300].z, 30, 1e-3f);
    EXPECT_EQ(points.back(), Vec3(0, 0, 60));
    EXPECT_NEAR(Length(Vec2(points[1])), 0.225f, 1e-3f);
    EXPECT_LT(Length(Vec2(points[300])), 1e-3f) << "narrows to the axis";
    for (const Vec3& point : maker.straighteningPoints(1)) EXPECT_EQ(Vec2(point), Vec2(0));
}

TEST_F(RopeLine, AShotRevealsTheSpiralStraightensItAndHoldsTheAnchor) {
    rope->ShootTarget({0, 0, 60}, 0.5f, 0.5f, false);
    EXPECT_EQ(lr->Points.size(), 302u);
    EXPECT_TRUE(rope->RopeEnabled());
    // Both phases last 0.5 s: 0.25 s is halfway through the reveal, 0.75 s is in the middle of the
    // straightening and 1.05 s just past it.
    Wait(0.25s);
    EXPECT_EQ(rope->state, State::increasing);
    EXPECT_NEAR(Progress(), 0.5f, 0.05f);
    Wait(0.5s);
    EXPECT_EQ(rope->state, State::straightening);
    Wait(0.3s);
    EXPECT_EQ(rope->state, State::decreasing);
    EXPECT_EQ(lr->Points.size(), 2u);
    EXPECT_THAT(End(), IsNear(Vec3(0, 0, 60), 1e-2f));

    rope->Decrease();
    // Half gone after 0.05 s and disabled by 0.15 s, the line fades in about 0.1 s.
    Wait(0.05s);
    EXPECT_NEAR(Progress(), 0.5f, 0.1f);
    Wait(0.1s);
    EXPECT_EQ(rope->state, State::disabled);
    EXPECT_FALSE(rope->RopeEnabled());
}

TEST_F(RopeLine, AStraightLineFollowsAMovingAnchor) {
    Object& car = AddObject("Car").SetPosition({0, 0, 20});
    rope->ShootMovingTarget(car, {0, 1, 0}, 0.5f, 0.5f, false);
    Wait(1.1s);
    ASSERT_EQ(rope->state, State::decreasing);
    // Moved only once the line is straight; its end must then be the car's new position plus the
    // offset of (0, 1, 0).
    car.SetPosition({5, 0, 25});
    Step();
    EXPECT_THAT(End(), IsNear(Vec3(5, 1, 25), 1e-2f));
}

TEST_F(RopeLine, AShotAtThePalmOfTheHandLeavesTheLineAlone) {
    // At 0.8 m the target is too near for a rope, so the shot must leave the state and the points
    // as they were.
    rope->ShootTarget({0, 0, 0.8f}, 0.5f, 0.5f, false);
    EXPECT_EQ(rope->state, State::disabled);
    EXPECT_FALSE(rope->RopeEnabled());
    EXPECT_TRUE(lr->Points.empty());
}

}  // namespace

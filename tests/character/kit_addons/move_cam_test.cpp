#include "character/kit_addons/move_cam.h"

#include "support/platform_test.h"

namespace {

using Behaviour = moveCam::PathCompleteBehaviour;

// Way-points 10 m apart along x, and one object that has just reached the last of them.
class WayPointMover : public PlatformTest {
protected:
    moveCam& StartAtTheEnd(Behaviour behaviour, int waypoints = 4) {
        for (int i = 0; i < waypoints; ++i) {
            AddObject("Waypoint").SetTag("Waypoint").SetPosition({10.f * i, 0, 0});
        }
        blimp.SetPosition({10.f * (waypoints - 1), 0, 0});
        auto& mover = AddObject("Mover").Add<moveCam>();
        mover.pathBehaviour = behaviour;
        mover.constantSpeed = 6;
        Step();
        mover.nextWaypointIndices[0] = waypoints - 1;
        Step(2);
        return mover;
    }

    Object& blimp = AddObject("Blimp").SetTag("InstanceToMove");
};

struct PathEnd {
    Behaviour behaviour;
    int next;
    bool moves;
};

class PastTheLastWayPoint : public WayPointMover, public testing::WithParamInterface<PathEnd> {};

TEST_P(PastTheLastWayPoint, TheRuleSendsItOnOrHoldsIt) {
    moveCam& mover = StartAtTheEnd(GetParam().behaviour);
    EXPECT_EQ(mover.nextWaypointIndices[0], GetParam().next);
    EXPECT_EQ(blimp.Position().x < 30, GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(Rules, PastTheLastWayPoint,
                         testing::Values(PathEnd{Behaviour::Loop, 0, true},
                                         PathEnd{Behaviour::PingPong, 1, true},
                                         PathEnd{Behaviour::Stop, 4, false}));

// A reversal turns back two way-points, and moves towards them.
TEST_F(WayPointMover, AReversalHeadsBackAlongThePath) {
    moveCam& mover = StartAtTheEnd(Behaviour::Reverse);
    EXPECT_EQ(mover.nextWaypointIndices[0], 2);
    EXPECT_LT(blimp.Position().x, 30);
}

// On a path of one way-point neither a reversal nor a ping-pong finds a way-point to go to: the object waits
// where it is rather than head for one past the end.
class OnAPathOfOne : public WayPointMover, public testing::WithParamInterface<Behaviour> {};

TEST_P(OnAPathOfOne, ARuleThatLeavesNoWayPointToGoToHoldsTheObject) {
    StartAtTheEnd(GetParam(), 1);
    Step(30);
    EXPECT_THAT(blimp.Position(), IsNear(Vec3(0), .01f));
}

INSTANTIATE_TEST_SUITE_P(Rules, OnAPathOfOne, testing::Values(Behaviour::Reverse, Behaviour::PingPong));

// It picks one of the others, so it does not stand on the way-point that it has just reached.
TEST_F(WayPointMover, UnderRandomAnObjectAtItsEndGoesOnToAnotherWayPoint) {
    moveCam& mover = StartAtTheEnd(Behaviour::Random);
    const int next = mover.nextWaypointIndices[0];
    EXPECT_GE(next, 0);
    EXPECT_LT(next, 3);
    EXPECT_LT(blimp.Position().x, 30);
}

TEST_F(WayPointMover, OnlyTheFirstObjectGetsARandomSpeed) {
    AddObject("Waypoint").SetTag("Waypoint").SetPosition({0, 0, 100});
    AddObject("Gull").SetTag("InstanceToMove");
    auto& mover = AddObject("Mover").Add<moveCam>();
    mover.randomSpeed = true;
    mover.minRandomSpeed = 20;
    mover.maxRandomSpeed = 30;
    mover.constantSpeed = 3;
    Step(2);
    ASSERT_EQ(mover.movementSpeeds.size(), 2u);
    EXPECT_GE(mover.movementSpeeds[0], 20);
    EXPECT_FLOAT_EQ(mover.movementSpeeds[1], 3);
}

}  // namespace

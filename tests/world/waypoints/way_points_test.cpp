/*
 * Checks the way-point graph and the two components that move a car along it, the navigator that
 * picks the next way-point and the controller that drives to a destination. Helpers build either a
 * stepper, which counts as arrived wherever it is and so shows the choice of route alone, or a
 * driver, which shows speed and stopping without a route. Route and Stride both advance the whole
 * scene, so each call moves every car in it and uses up frames of any running delay.
 */
#include <map>

#include "platform/scene/object.h"
#include "support/platform_test.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

namespace {

class WayPoints : public PlatformTest {
protected:
    static WayPoint& AddWayPoint(const char* name, Vec3 at, float yaw = 0) {
        return *AddObject(name, [at, yaw](Object& point) {
                    point.SetPosition(at).SetWorldEuler({0, yaw, 0});
                    point.Add<WayPoint>();
                }).Get<WayPoint>();
    }

    // A car that stands still and counts every way-point as reached, so that it steps on every frame.
    static WayPointNavigator& AddStepper(WayPoint& start, int direction, bool branch = false) {
        // The lambda needs a reference that it can copy. Capturing `start` itself by value would
        // copy the way-point, and the car would head for the copy.
        Ref<WayPoint> from = start;
        return *AddObject("Car", [from, direction, branch](Object& car) {
                    auto& mover = car.Add<CharacterNavigationController>();
                    // Far more than the distance between any two points used here, so the car has
                    // always arrived.
                    mover.StopDistance = 1e6f;
                    auto& navigator = car.Add<WayPointNavigator>();
                    navigator.CurrentWayPoint = from;
                    navigator.Direction = direction;
                    navigator.ShouldBranch = branch;
                }).Get<WayPointNavigator>();
    }

    static CharacterNavigationController& AddDriver(Vec3 destination, float stopDistance = .1f) {
        return *AddObject("Driver", [destination, stopDistance](Object& car) {
                    auto& mover = car.Add<CharacterNavigationController>();
                    mover.MovementSpeed = 10;
                    mover.StartingSpeed = 2;
                    mover.RotationSpeed = 360;
                    mover.StopDistance = stopDistance;
                    // Counted in frames: the braking test expects exactly 30 slow ones.
                    mover.StopToMaxSpeedAccelaerationDelay = 30;
                    mover.SetDestination(destination.x, destination.y, destination.z);
                }).Get<CharacterNavigationController>();
    }

    // The way-points that the navigator heads for, each once as it moves on to it.
    std::vector<WayPoint*> Route(WayPointNavigator& navigator, int frames) {
        // The starting way-point comes first, so a car that never moves on yields a route of one
        // entry.
        std::vector<WayPoint*> route{navigator.CurrentWayPoint.Ptr()};
        for (int i = 0; i < frames; ++i) {
            Step();
            // Only changes are recorded, so waiting at a way-point for several frames adds
            // nothing, while coming back to it later adds it again.
            if (navigator.CurrentWayPoint.Ptr() != route.back())
                route.push_back(navigator.CurrentWayPoint.Ptr());
        }
        return route;
    }

    // How far the driver gets in one frame.
    float Stride(CharacterNavigationController& mover) {
        const Vec3 before = mover.Self().Position();
        Step();
        return Distance(before, mover.Self().Position());
    }
};

TEST_F(WayPoints, TargetsSpreadAcrossHalfTheLaneAlongItsRight) {
    // With a yaw of 90 the lane's right runs along z, so x has to stay at 5 and only z may vary.
    WayPoint& point = AddWayPoint("Lane", {5, 0, 5}, 90);  // facing east: its right is south
    point.Width = 1;
    // Both start beyond the possible range on the wrong side, so the first target replaces them.
    float least = 1, most = -1;
    for (int i = 0; i < 200; ++i) {
        const Vec3 target = point.GetPosition();
        EXPECT_FLOAT_EQ(target.x, 5);
        least = std::min(least, target.z - 5);
        most = std::max(most, target.z - 5);
    }
    EXPECT_GE(least, -.25f);
    EXPECT_LE(most, .25f);
    // With an even spread each target has one chance in ten of falling into this outer strip, so
    // 200 targets miss it less than once in a hundred million runs.
    EXPECT_LT(least, -.2f) << "both sides of the lane are used";
    EXPECT_GT(most, .2f);
}

TEST_F(WayPoints, ACarThatBrakedCreepsForItsDelayThenDrivesAtFullSpeed) {
    // The destination is so far away that the car cannot arrive, and slow down for it, during the
    // test.
    CharacterNavigationController& mover = AddDriver({0, 0, 1000});
    Step();
    EXPECT_NEAR(Stride(mover), 10.f / FramesPerSecond, 1e-4f);
    mover.Brakes();
    // Each Stride is one frame, so the 30 strides use up the whole delay and the next must be at
    // full speed. The first frame without the creep would fail here with its number.
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_NEAR(Stride(mover), 3.f / FramesPerSecond, 1e-4f) << frame;
    EXPECT_FALSE(mover.Stopped);
    EXPECT_NEAR(Stride(mover), 10.f / FramesPerSecond, 1e-4f);

    mover.KillPower();
    EXPECT_EQ(Stride(mover), 0) << "a car without power stands";
    mover.RestartPower();
    // Power is back on by now, so the hurdle alone has to hold the car.
    mover.HurdleAhead = true;
    EXPECT_EQ(Stride(mover), 0) << "nor does it drive into what blocks it";
}

TEST_F(WayPoints, ADestinationWithinTheStopDistanceCountsAsReachedAtOnce) {
    CharacterNavigationController& mover = AddDriver({0, 0, .5f}, 1);
    // Half a metre to go is within the stop distance of 1, so the car arrives without having
    // moved.
    Step();
    EXPECT_TRUE(mover.ReachedDestination);
    EXPECT_EQ(mover.Self().Position(), Vec3(0));
}

TEST_F(WayPoints, ACarWalksTheLoopEitherWayAndStaysPutAtADeadEndOrWithNoDirection) {
    WayPoint& a = AddWayPoint("A", {0, 0, 0});
    WayPoint& b = AddWayPoint("B", {10, 0, 0});
    WayPoint& c = AddWayPoint("C", {20, 0, 0});
    a.NextWayPoint = b, b.NextWayPoint = c, c.NextWayPoint = a;
    a.PreviousWayPoint = c, b.PreviousWayPoint = a, c.PreviousWayPoint = b;
    // It has neither a next nor a previous way-point, which makes it a dead end in both
    // directions.
    WayPoint& end = AddWayPoint("End", {30, 0, 0});

    WayPointNavigator& forwards = AddStepper(a, 0);
    WayPointNavigator& backwards = AddStepper(a, 1);
    // 0 follows the next links and 1 the previous ones. 2 is neither, so this car must stay at B
    // although B has links both ways.
    WayPointNavigator& still = AddStepper(b, 2);
    WayPointNavigator& stuck = AddStepper(end, 0);
    // All four cars share the scene, so `backwards` has already moved on while the first route was
    // recorded. That is why the checks below compare neighbouring entries and assume no particular
    // start.
    const std::vector<WayPoint*> ahead = Route(forwards, 6), back = Route(backwards, 6);
    // Four entries are the start and three moves, once round the loop, so every link is followed
    // at least once.
    ASSERT_GE(ahead.size(), 4u);
    ASSERT_GE(back.size(), 4u);
    for (size_t i = 1; i < ahead.size(); ++i) EXPECT_EQ(ahead[i], ahead[i - 1]->NextWayPoint.Ptr());
    for (size_t i = 1; i < back.size(); ++i) EXPECT_EQ(back[i], back[i - 1]->PreviousWayPoint.Ptr());
    EXPECT_EQ(still.CurrentWayPoint.Ptr(), &b);
    EXPECT_EQ(stuck.CurrentWayPoint.Ptr(), &end) << "the end of the road, with no error";
}

TEST_F(WayPoints, ABranchingCarTakesEachOfThreeBranchesAboutAThirdOfTheTime) {
    WayPoint& junction = AddWayPoint("Junction", {0, 0, 0});
    std::vector<WayPoint*> beyond;
    for (int i = 0; i < 3; ++i) {
        WayPoint& branch = AddWayPoint("Branch", {10.f * i, 0, 10});
        WayPoint& after = AddWayPoint("After", {10.f * i, 0, 20});
        branch.NextWayPoint = after;
        after.NextWayPoint = junction;
        // The junction gets branches but no next way-point, so a car that did not branch would be
        // stuck there.
        junction.Branches.push_back(branch);
        beyond.push_back(&after);
    }
    WayPointNavigator& car = AddStepper(junction, 0, true);
    std::map<WayPoint*, int> visits;
    for (WayPoint* point : Route(car, 1200)) ++visits[point];
    const int rounds = visits[&junction];
    // One round is junction, branch, after: three moves, so 1200 frames give up to 400 rounds.
    // Fewer than 300 would be too few to judge the shares by.
    ASSERT_GT(rounds, 300);
    // With 400 rounds each branch should be taken 133 times, give or take 40. Chance alone strays
    // by about 9, so a fair choice passes with room to spare.
    for (WayPoint* after : beyond) EXPECT_NEAR(visits[after], rounds / 3, rounds / 10);
}

}  // namespace

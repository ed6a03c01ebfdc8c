/*
 * Pins down the conventions of the rotation and random helpers that other code relies on: axis
 * signs, the order of Euler turns, the range of angles read back, results for degenerate input and
 * the bounds of an integer range. Rotations are mostly judged by where they send an axis, because
 * different numbers can describe the same turn.
 */
#include <set>

#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "support/matchers.h"

namespace {

TEST(Space, PitchLooksDownYawTurnsRightAndRollComesFirst) {
    EXPECT_THAT(Euler(90, 0, 0) * axis::Forward, IsNear(-axis::Up));
    EXPECT_THAT(Euler(0, 90, 0) * axis::Forward, IsNear(axis::Right));
    // Roll takes right to up, pitch takes up to forward, and yaw takes forward to right. The
    // reverse order would end at left.
    EXPECT_THAT(Euler(90, 90, 90) * axis::Right, IsNear(axis::Right));
    EXPECT_NEAR(SignedAngle(axis::Forward, axis::Right, axis::Up), 90, 1e-3f);
}

TEST(Space, EulerAnglesReadBackFromZeroTo360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{-30, -90, -10}, {330, 270, 350}}, {{0, 200, 0}, {0, 200, 0}},    {{25, 133, 0}, {25, 133, 0}},
        {{90, 40, 0}, {90, 40, 0}},         {{-90, 40, 10}, {270, 50, 0}},
    };
    for (const auto& [written, read] : cases) EXPECT_THAT(EulerAngles(Euler(written)), IsNear(read, 0.05f));
}

TEST(Space, DegenerateDirectionsGiveSoundAnswers) {
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), NoRotation);
    // Up and down leave no unique sideways axis for a look rotation, and straight back leaves none
    // for the turn from forward.
    for (Vec3 direction : {axis::Up, -axis::Up, -axis::Forward, axis::Forward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * axis::Forward, IsNear(direction));
        EXPECT_THAT(FromToRotation(axis::Forward, direction) * axis::Forward, IsNear(direction));
    }
}

TEST(Space, InterpolationClampsAndTurnsTheShortWay) {
    EXPECT_EQ(Lerp(Vec3(0), Vec3(2), 5), Vec3(2));
    EXPECT_THAT(Slerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f) * axis::Forward, IsNear(axis::Forward));
    EXPECT_THAT(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f) * axis::Forward, IsNear(axis::Forward));
    // A yaw of 270 is 90 to the left, so a step of 30 must end at -30, not at 30.
    EXPECT_NEAR(Angle(RotateTowards(NoRotation, Euler(0, 270, 0), 30), Euler(0, -30, 0)), 0, 0.01f);
}

TEST(Chance, AnIntegerRangeLeavesOutItsUpperBound) {
    RandomSource source(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(source.Range(-1, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(source.Range(4, 4), 4);
}

}  // namespace

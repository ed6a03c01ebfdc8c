/*
 * Samples tracks built from a few keys and checks both the values and the slope, which Slope()
 * takes as a difference over a thousandth of the track. Malformed key lists have to log an error
 * and still give a finite value.
 */
#include "platform/animation/track.h"

#include "support/logged_test.h"

namespace {

using Tracks = LoggedTest;

float Slope(const Track& track, float from) { return (track(from + 1e-3f).x - track(from).x) / 1e-3f; }

TEST_F(Tracks, ASmoothTrackFlowsThroughItsKeysAndNeverOvershoots) {
    const ClipKeys<Vec3> keys{
        {0, Vec3(0)}, {0.2f, Vec3(10)}, {0.3f, Vec3(90)}, {0.6f, Vec3(90)}, {1, Vec3(0)}};
    const Track smooth(keys, Interpolation::Smooth, false);
    for (const auto& [time, value] : keys) EXPECT_FLOAT_EQ(smooth(time).x, value.x);
    for (float time = 0; time < 1; time += 0.01f) {
        EXPECT_THAT(smooth(time).x, testing::AllOf(testing::Ge(0), testing::Le(90))) << time;
    }
    // The sample ends at the key at 0.2, so this is the slope on arrival: Smooth passes through
    // already climbing, while Eased comes nearly to rest.
    EXPECT_GT(Slope(smooth, 0.199f), 50);
    EXPECT_NEAR(Slope(Track(keys, Interpolation::Eased, false), 0.199f), 0, 2);
    EXPECT_NEAR(Track(keys, Interpolation::Linear, false)(0.05f).x, 2.5f, 1e-4f);
    EXPECT_EQ(Track(keys, Interpolation::Step, false)(0.29f).x, 10);
}

TEST_F(Tracks, ALoopHasNoKinkAtItsSeam) {
    const Track swing({{0.25f, Vec3(30)}, {0.75f, Vec3(-30)}}, Interpolation::Smooth, true);
    // The seam lies halfway from -30 at 0.75 to 30 at 0.25 of the next turn, hence 0.
    EXPECT_NEAR(swing(0).x, 0, 1e-3f);
    EXPECT_NEAR(Slope(swing, 0.999f), Slope(swing, 0), 1);

    const Track wheel({{0, Vec3(0)}, {1, Vec3(360)}}, Interpolation::Smooth, true);
    for (float time : {0.f, 0.5f, 0.99f}) EXPECT_NEAR(Slope(wheel, time), 360, 1);
}

TEST_F(Tracks, KeysOutOfOrderOrInSecondsAreAnError) {
    for (const ClipKeys<Vec3>& keys :
         std::vector<ClipKeys<Vec3>>{{}, {{0.5f, Vec3(1)}, {0.5f, Vec3(2)}}, {{0, Vec3(1)}, {2, Vec3(2)}}}) {
        EXPECT_TRUE(IsFinite(Track(keys, Interpolation::Smooth, true)(0.5f)));
        ExpectOneError("rising fractions");
    }
}

}  // namespace

// The easing curves, each against its formula at a few points.
#include "gameplay/secret_mode/support/math_utilities.h"

#include <gtest/gtest.h>

namespace {

using namespace secret_mode::MathUtilities;

TEST(StreetEasing, EachCurveBlendsAlongItsOwnShape) {
    struct Row {
        float v, sinerp, coserp, cosinlerp;
    };
    // From 2 to 6.
    for (const Row& row : {Row{0, 2, 2, 2}, Row{.25f, 3.5307f, 2.3045f, 2.625f},
                           Row{.5f, 4.8284f, 3.1716f, 4}, Row{1, 6, 6, 6}}) {
        EXPECT_NEAR(Sinerp(2, 6, row.v), row.sinerp, 1e-3f) << row.v;
        EXPECT_NEAR(Coserp(2, 6, row.v), row.coserp, 1e-3f) << row.v;
        EXPECT_NEAR(CoSinLerp(2, 6, row.v), row.cosinlerp, 1e-3f) << row.v;
    }
}

}  // namespace

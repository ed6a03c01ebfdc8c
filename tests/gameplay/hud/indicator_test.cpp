#include "gameplay/hud/indicator.h"

#include <gtest/gtest.h>

#include "support/matchers.h"

namespace {

TEST(Indicator, MarksOverTheTargetOnScreenAndAtTheEdgeTowardsItOtherwise) {
    const Rect screen{{0, 0}, {1280, 720}};
    struct Row {
        Vec3 viewport;
        Vec2 mark;
        bool atEdge;
    };
    for (const Row& row : {Row{{0.25f, 0.5f, 10}, {320, 360}, false},
                           // Right of the view: on the right edge, level with it.
                           Row{{2, 0.5f, 10}, {1216, 360}, true},
                           // Behind and to the right the picture is mirrored: still the right edge.
                           Row{{0.25f, 0.5f, -10}, {1216, 360}, true},
                           // Below and left: along the line from the middle.
                           Row{{-0.5f, -1, 10}, {640 - 1280 * 296.f / 1080, 64}, true}}) {
        const auto [mark, atEdge] = IndicatorCanvas::Place(row.viewport, screen, IndicatorCanvas::EdgeMargin);
        EXPECT_EQ(atEdge, row.atEdge);
        EXPECT_THAT(mark, IsNear(row.mark, 0.5f));
    }
    EXPECT_EQ(IndicatorCanvas::DistanceText(41.6f), "42 m");
}

}  // namespace

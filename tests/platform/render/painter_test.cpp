/*
 * Paints shapes into a bitmap and reads single pixels back, with no window or GL. Coordinates have
 * y up while bitmap rows run downwards, so the first test converts between them.
 */
#include "platform/render/painter.h"

#include <gtest/gtest.h>

namespace {

constexpr Color Red{1, 0, 0};

TEST(Painter, ShapesLieWhereTheyAreAskedWithYUp) {
    const Rect box{{0, 0}, {20, 20}};
    const struct {
        std::function<void(Painter&)> paint;
        Vec2 painted, bare;
    } shapes[] = {
        {[&](Painter& p) { p.Box(box, Red, 8); }, {1, 10}, {0.5f, 0.5f}},
        {[&](Painter& p) { p.Frame(box, 3, Red); }, {2, 10}, {4, 10}},
        {[&](Painter& p) {
             p.Ring({10, 10}, 10, 4, Red, 0, 90);
         },
         {16, 16},
         {16, 4}},
        {[&](Painter& p) {
             p.Polygon({{0, 0}, {20, 0}, {0, 20}}, Red);
         },
         {3, 3},
         {17, 17}},
        {[&](Painter& p) {
             p.Line({{2, 2}, {18, 2}, {18, 18}}, 2, Red);
         },
         {18, 10},
         {10, 10}},
        {[&](Painter& p) {
             p.Box(box, Red).Circle({5, 5}, 3, Brush::Eraser());
         },
         {5, 15},
         {5, 5}},
    };
    for (const auto& [paint, painted, bare] : shapes) {
        Painter painter({20, 20}, 2);
        paint(painter);
        const Bitmap picture = painter.Finish();
        // Two pixels to a unit make 40 rows, counted from the top: the point (1, 10) is column 2,
        // row 19.
        const auto alphaAt = [&](Vec2 point) { return picture.At(point.x * 2, 39 - point.y * 2)[3]; };
        EXPECT_EQ(alphaAt(painted), 255);
        EXPECT_EQ(alphaAt(bare), 0);
    }
}

TEST(Painter, NoPixelDarkensTowardsASoftEdge) {
    const Bitmap glow =
        Painter({32, 32}).Circle({16, 16}, 12, Brush::Radial({16, 16}, 12, Red, colors::Clear)).Finish();
    // Goes past the circle's edge too: even where alpha is 0 the red must stay full, or smoothing
    // between pixels would mix in black.
    for (int x = 0; x < 32; ++x) EXPECT_EQ(glow.At(x, 16)[0], 255) << x;
    // The pixel's centre is 6.5 from the middle, and 1 - 6.5 / 12 of 255 is 117.
    EXPECT_NEAR(glow.At(22, 16)[3], 117, 8);
}

}  // namespace

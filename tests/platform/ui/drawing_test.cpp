/*
 * Checks what widgets put on the screen by sampling the colour at a point and adding up the area
 * drawn. Most tests place a widget in a known box, so both answers can be worked out by hand, with
 * y counted upwards from the bottom. Others look at when a sprite is painted, how many batches the
 * overlay needs, and what becomes of a picture when the glyphs overfill the atlas.
 */
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/screen_draw.h"
#include "platform/ui/text.h"
#include "support/probe.h"
#include "support/widget_test.h"

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};
constexpr Rect Square{{0, 0}, {100, 100}};

using WidgetDrawing = WidgetTest;

// The two halves differ so that a sprite drawn upside down is noticed: blue fills y = 0 to 10, the
// lower half.
Sprite RedOverBlue() {
    return Sprite::Paint({20, 20}, [](Painter& p) { p.Box(p.Area(), Red).Box({{0, 0}, {20, 10}}, Blue); });
}

// The round fills start at the top. A quarter clockwise shows the upper right corner, three
// quarters leave only the upper left one bare, and half anticlockwise covers the left side. An
// amount of 0.3 must draw 3000 of the 10000 units.
TEST_F(WidgetDrawing, AFilledImageShowsItsShareFromTheRightSide) {
    auto& image = AddBox(screen, "Dial", Square).Add<Image>();
    const struct {
        FillFrom from;
        float amount;
        Vec2 shown, cut;
    } fills[] = {
        {FillFrom::Left, 0.3f, {25, 50}, {35, 50}},          {FillFrom::Right, 0.3f, {75, 50}, {65, 50}},
        {FillFrom::Bottom, 0.3f, {50, 25}, {50, 35}},        {FillFrom::Top, 0.3f, {50, 75}, {50, 65}},
        {FillFrom::Clockwise, 0.25f, {75, 75}, {75, 25}},    {FillFrom::Clockwise, 0.75f, {25, 25}, {25, 75}},
        {FillFrom::Anticlockwise, 0.5f, {25, 25}, {75, 25}},
    };
    for (const auto& [from, amount, shown, cut] : fills) {
        image.Fill = from;
        image.SetFillAmount(amount);
        EXPECT_NEAR(DrawnArea(), amount * 100 * 100, 1);
        EXPECT_GT(ColorAt(shown).r, 0.99f);
        EXPECT_EQ(ColorAt(cut).r, 0);
    }
}

TEST_F(WidgetDrawing, SpritesStandUprightWhetherPackedOrNotAndCanKeepTheirShape) {
    auto& image = AddBox(screen, "Picture", {{0, 0}, {300, 100}}).Add<Image>();
    // A square sprite in a box of 300 by 100 shrinks to 100 by 100 in the middle, x = 100 to 200,
    // which is why the samples are taken at x = 150.
    image.KeepsAspect = true;
    // The second sprite is made straight from the first one's texture, so the same checks run on a
    // picture that is not in the atlas.
    for (const Sprite& sprite : {RedOverBlue(), Sprite(RedOverBlue().Data()->texture)}) {
        image.SetSprite(sprite);
        EXPECT_THAT(ColorAt({150, 90}), IsNear(Vec3(1, 0, 0)));
        EXPECT_THAT(ColorAt({150, 10}), IsNear(Vec3(0, 0, 1)));
        EXPECT_NEAR(DrawnArea(), 100 * 100, 1);
    }
}

TEST_F(WidgetDrawing, APictureLeftTillShownIsPaintedOnceWhenFirstDrawnPackedOrNot) {
    auto& image = AddBox(screen, "Picture", Square).Add<Image>();
    // The larger is too big to share a texture.
    for (const Vec2& size : {Vec2(20), Vec2(300)}) {
        int paintings = 0;
        const Sprite sprite = Sprite::PaintWhenShown(size, [&paintings, size](Painter& p) {
            ++paintings;
            p.Box(p.Area(), Red).Box({{0, 0}, {size.x, size.y / 2}}, Blue);
        });
        // The size must be known before anything is painted, since asking for it or giving the
        // sprite to an image may not set off the painting.
        EXPECT_EQ(sprite.Size(), size);
        image.SetSprite(sprite);
        EXPECT_EQ(paintings, 0);
        EXPECT_THAT(ColorAt({50, 90}), IsNear(Vec3(1, 0, 0)));
        EXPECT_THAT(ColorAt({50, 10}), IsNear(Vec3(0, 0, 1)));
        // This further drawing would raise the count to 2 if the painted result were not kept.
        ColorAt({50, 50});
        EXPECT_EQ(paintings, 1);
    }
}

// The frame's borders stay 10 wide when it is stretched to 100, so the empty middle of 80 by 80 is
// left out and 3600 units remain. The other images add nothing: one is clear, one lies past the
// right edge, one is disabled and one is under a group of alpha 0.
TEST_F(WidgetDrawing, NoPixelIsSpentOnWhatCannotBeSeen) {
    const Sprite frame = Sprite::Paint(
        {30, 30}, [](Painter& p) { p.Frame(p.Area(), 10, Red); }, 10);
    AddBox(screen, "Frame", Square).Add<Image>(frame);
    AddWidget(screen, "Clear").Add<Image>(colors::Clear);
    AddBox(screen, "Beyond", {{2000, 0}, {2100, 100}}).Add<Image>();
    AddWidget(screen, "Disabled").Add<Image>().Disable();
    auto& faded = AddWidget(screen, "Faded").Add<CanvasGroup>();
    faded.Alpha = 0;
    AddWidget(faded.Self(), "Child").Add<Image>();

    EXPECT_NEAR(DrawnArea(), 100 * 100 - 80 * 80, 1);
    EXPECT_THAT(ColorAt({95, 50}), IsNear(Vec3(1, 0, 0)));
}

// The circle of radius 50 has an area of about 7854, and the inner mask keeps its left half, about
// 3927. The picture covers the whole canvas, so only the masks bound it. The two group alphas give
// 0.5 * 0.5 = 0.25 over black.
TEST_F(WidgetDrawing, MasksAndGroupsMultiplyDownTheTree) {
    Object& round = AddBox(screen, "Round", Square).Add<Mask>(Mask::Round).Self();
    Object& half = AddWidget(round, "Half").Span({{0, 0}, {0.5f, 1}}).Add<Mask>().Self();
    AddWidget(half, "Picture").CoverCanvas().Add<Image>();
    round.Add<CanvasGroup>().Alpha = 0.5f;
    half.Add<CanvasGroup>().Alpha = 0.5f;

    EXPECT_NEAR(DrawnArea(), Pi * 50 * 50 / 2, 20);
    EXPECT_NEAR(ColorAt({25, 50}).r, 0.25f, 0.01f);
}

// Eighty widgets of four kinds alternate, so a change of texture or state between any two
// neighbours would split the batch.
TEST_F(WidgetDrawing, PaintedSpritesTextsIconsAndSmallPlainBoxesAreOneBatch) {
    for (int i = 0; i < 20; ++i) {
        AddBox(screen, "Back", Square).Add<Image>(RedOverBlue());
        AddBox(screen, "Line", Square).Add<Image>(Red);
        AddBox(screen, "Icon", Square).Add<Image>(Sprite::Icon("pause"));
        AddBox(screen, "Label", Square).Add<Text>(fmt::format("<b>Item</b> {}", i));
    }
    EXPECT_EQ(Widgets::BuildOverlay().size(), 1u);
}

// The texts come between the first and last images in the tree, so the atlas runs out of room
// partway through one picture. What was already placed for the first image must keep its pixels,
// and the last one must still find its own.
TEST_F(WidgetDrawing, MoreGlyphsThanTheAtlasHoldsSpoilNothingInTheSamePicture) {
    AddBox(screen, "First", Square).Add<Image>(RedOverBlue());
    for (int size = 220; size < 320; ++size) {
        AddBox(screen, "Huge", {{600, 200}, {700, 500}}).Add<Text>("WM@%", TextStyle{.size = float(size)});
    }
    AddBox(screen, "Last", {{0, 100}, {100, 200}}).Add<Image>(Sprite::Icon("stop"), Blue);

    EXPECT_THAT(ColorAt({50, 90}), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(ColorAt({50, 150}), IsNear(Vec3(0, 0, 1)));
}

TEST_F(WidgetDrawing, ImmediateDrawingIsInPixelsAndLastsOneFrame) {
    // A canvas would be scaled by 0.75 on this screen and the square would end at 75, so red at 95
    // proves that the box is taken in pixels.
    Screen::SetSize({960, 720});
    auto& marker = AddObject("Marker").Add<Probe>();
    marker.onLateUpdate = [] {
        ScreenDraw::Picture(Square, RedOverBlue());
        ScreenDraw::Label({{200, 0}, {400, 30}}, "12m.");
    };
    // Two frames pass, yet the area is that of one square and one label. Drawing left over from
    // the first frame would count twice.
    Step(2);
    EXPECT_THAT(ColorAt({95, 95}), IsNear(Vec3(1, 0, 0)));
    EXPECT_THAT(DrawnArea() - 100 * 100, testing::AllOf(testing::Gt(100), testing::Lt(2000)));

    marker.Disable();
    Step();
    EXPECT_EQ(DrawnArea(), 0);
}

}  // namespace

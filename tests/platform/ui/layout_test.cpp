/*
 * Places widgets by anchors, poses and layout components and compares their rectangles in screen
 * pixels with values worked out by hand. Sizes are set in canvas units, which the canvas scales to
 * the screen, and several tests change the screen's size to bring that scale in. Rectangles are
 * read straight after a change, without a step between, so they must be up to date at once.
 */
#include "platform/ui/layout.h"

#include "support/widget_test.h"

namespace {

using WidgetLayout = WidgetTest;

// The scale is the smaller of width / 1280 and height / 720, so 960 by 720 gives 0.75 while the
// wider 1680 by 720 stays at 1.
TEST_F(WidgetLayout, WidgetsKeepToTheirEdgesOnAnyScreen) {
    Widget& corner = AddWidget(screen, "Corner").Pin(anchor::TopRight, {-20, -20}, {100, 40});
    Widget& bar = AddWidget(screen, "Bar").Dock(anchor::Bottom, 60, {40, 8});
    // The object between has no widget of its own, so the bar's rectangle serves as the parent.
    // The margins run left, bottom, right, top: 40 + 4 = 44 on the left and 68 - 20 = 48 at the
    // top.
    Widget& inner = AddWidget(bar.Self().AddChild("Plain"), "Inner").Stretch({4, 0, 12, 20});

    const struct {
        IVec2 pixels;
        float scale;
    } screens[] = {{{1280, 720}, 1}, {{960, 720}, 0.75f}, {{1680, 720}, 1}, {{3840, 2160}, 3}};
    for (const auto& [pixels, scale] : screens) {
        Screen::SetSize(pixels);
        const Vec2 top = pixels;
        const Vec2 right(pixels.x, 0);
        EXPECT_THAT(corner.ScreenRect(), Spans(top - Vec2(120, 60) * scale, top - Vec2(20, 20) * scale));
        EXPECT_THAT(bar.ScreenRect(), Spans(Vec2(40, 8) * scale, right + Vec2(-40, 68) * scale));
        EXPECT_THAT(inner.ScreenRect(), Spans(Vec2(44, 8) * scale, right + Vec2(-52, 48) * scale));
    }
}

// The arm turns about its lower left corner, now at (300, 100). Its far corner (100, 20), doubled
// and turned by 90 degrees, moves by (-40, 200) to (260, 300). The point (280, 300) is the middle
// of the arm's far end, 50 along from its centre.
TEST_F(WidgetLayout, TheObjectsOwnPoseAppliesAboutThePivotAndReachesChildren) {
    Widget& arm = AddBox(screen, "Arm", {{100, 100}, {200, 120}});
    Widget& tip = AddWidget(arm.Self(), "Tip").Pin(anchor::BottomRight, {}, {10, 10});
    arm.Self().SetLocalEuler({0, 0, 90}).SetLocalScale(Vec3(2)).SetLocalPosition({300, 100, 0});

    EXPECT_THAT(arm.ScreenRect(), Spans(Vec2(260, 100), Vec2(300, 300)));
    EXPECT_THAT(tip.ScreenPosition(), IsNear(Vec2(300, 300)));
    EXPECT_THAT(arm.ScreenToLocal({280, 300}), IsNear(Vec2(50, 0)));
}

TEST_F(WidgetLayout, ScreenPlacesCanBeSetAndReadBackAtOnceEvenWhileHidden) {
    Screen::SetSize({960, 720});
    Widget& parent = AddHiddenWidget(screen, "Parent").Stretch(30);
    parent.Self().SetLocalScale(Vec3(0.5f));
    Widget& marker = AddWidget(parent.Self(), "Marker").SetPivot(anchor::TopLeft);

    // The screen's scale of 0.75 and the parent's 0.5 make 0.375 together, so 60 by 30 pixels need
    // a size of 160 by 80.
    marker.SetScreenRect({{30, 60}, {90, 90}});
    EXPECT_THAT(marker.ScreenRect(), Spans(Vec2(30, 60), Vec2(90, 90)));
    EXPECT_THAT(marker.Size(), IsNear(Vec2(160, 80)));

    parent.Self().SetLocalEuler({0, 0, 30});
    EXPECT_THAT(marker.SetScreenPosition({700, 50}).ScreenPosition(), IsNear(Vec2(700, 50), 0.01f));

    // A scale of zero cannot be undone to find a local place, so the test asks only that the
    // result is finite.
    parent.Self().SetLocalScale(Vec3(0));
    EXPECT_TRUE(IsFinite(marker.SetScreenPosition({1, 1}).ScreenPosition()));
}

// The stretchy child gets what is left between 80 and 340: the width of 400 less 20 of padding, 30
// for the last child and a gap of 10. Once it is hidden, its gap goes too, and the other two, 50 +
// 10 + 30 wide, are centred from x = 155.
TEST_F(WidgetLayout, ARowClosesUpOverHiddenChildrenAndSharesOutWhatIsLeft) {
    auto& row = AddBox(screen, "Row", {{0, 0}, {400, 100}}).Add<RowLayout>(10);
    row.Padding = 20;
    Widget& first = AddWidget(row.Self(), "First").SetSize({50, 20});
    Widget& stretchy = AddWidget(row.Self(), "Stretchy");
    Widget& last = AddWidget(row.Self(), "Last").Pin(anchor::Top, {}, {30, 20});
    EXPECT_THAT(first.ScreenRect(), Spans(Vec2(20, 40), Vec2(70, 60)));
    EXPECT_THAT(stretchy.ScreenRect(), Spans(Vec2(80, 20), Vec2(340, 80)));

    stretchy.Hide();
    EXPECT_THAT(last.ScreenRect(), Spans(Vec2(215, 60), Vec2(245, 80)));
    // The order of siblings is the order in the row: the last child now takes 20 to 50 and the
    // first follows at 60.
    last.Self().SetSiblingIndex(0);
    row.Align = anchor::Left;
    EXPECT_THAT(first.ScreenRect(), Spans(Vec2(60, 40), Vec2(110, 60)));
}

// Three cells and two gaps fill the width of 170 exactly, so the fourth wraps. Two rows make the
// grid 70 high, and with the gap of 4 and the footer of 20 the column is 94. Hiding one cell
// leaves a single row, and the footer moves up by 40.
TEST_F(WidgetLayout, AGridInAColumnWrapsAndBothGrowWithTheirContent) {
    Widget& column = AddWidget(screen, "Column").Pin(anchor::TopLeft, {}, {170, 0});
    column.Add<ColumnLayout>(4).FitsContent = true;
    Widget& grid = AddWidget(column.Self(), "Grid").Dock(anchor::Top, 0);
    grid.Add<GridLayout>(Vec2(50, 30), 10).FitsContent = true;
    Widget& footer = AddWidget(column.Self(), "Footer").Dock(anchor::Top, 20);
    std::vector<Widget*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(&AddWidget(grid.Self(), "Cell"));

    EXPECT_THAT(cells[3]->ScreenRect(), Spans(Vec2(0, 650), Vec2(50, 680)));
    EXPECT_THAT(column.Size(), IsNear(Vec2(170, 94)));

    cells[0]->Hide();
    EXPECT_THAT(cells[3]->ScreenRect(), Spans(Vec2(120, 690), Vec2(170, 720)));
    EXPECT_THAT(footer.ScreenRect(), Spans(Vec2(0, 666), Vec2(170, 686)));
}

}  // namespace

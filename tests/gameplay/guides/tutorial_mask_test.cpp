/*
 * Checks the spotlight that darkens the screen around one control. The fixture puts a button and a
 * hidden overlay with a hole and a dark picture on one canvas and hands them to the mask script.
 * The tests then point it at a control, by a component on that control or by a direct call, and
 * compare the screen rectangles.
 */
#include "gameplay/guides/tutorial_mask.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mask.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

class Spotlight : public PlatformTest {
protected:
    Spotlight() {
        Object& hud = AddObject("Hud");
        hud.Add<Canvas>();
        target =
            AddWidget(hud, "Start").Pin(anchor::BottomRight, {-40, 30}, {180, 72}).SetPivot({0, 1}).Self();
        target->Add<Button>();
        spotlight = hud.Add<TutorialMaskScript>();
        Object& overlay = AddHiddenWidget(hud, "Spotlight").Self();
        Widget& hole = AddWidget(overlay, "Hole").Pin(anchor::Center, {}, {100, 100});
        hole.Add<Mask>(12).IsHole = true;
        Widget& dark = AddWidget(overlay, "Dark").CoverCanvas();
        spotlight->maskingUIParent = overlay;
        spotlight->unmaskedCircle = hole;
        spotlight->maskedBG = dark;
        Step();
    }

    Ref<Object> target;
    Ref<TutorialMaskScript> spotlight;
};

TEST_F(Spotlight, TheHoleTakesTheControlsRectangleAndAPressLiftsIt) {
    auto& lit = target->Add<TutorialMaskUIObject>();
    spotlight->maskingUIParent->Show();
    // The light is not there at once after the component is added, so the test lets the delay pass
    // first.
    Wait(0.35s);
    const Rect control = Widget::Of(*target).ScreenRect();
    const Rect hole = spotlight->unmaskedCircle->ScreenRect();
    EXPECT_THAT(hole.min, IsNear(control.min, 0.01f));
    EXPECT_THAT(hole.max, IsNear(control.max, 0.01f));
    EXPECT_EQ(spotlight->maskedBG->Self().Parent().Ptr(), &spotlight->unmaskedCircle->Self());
    EXPECT_EQ(spotlight->currentMaskObject.Ptr(), &lit);

    // A press closes the overlay and also moves the dark picture back from the hole to the
    // overlay, ready for the next control.
    target->Get<Button>()->OnClick.Raise();
    EXPECT_FALSE(spotlight->maskingUIParent->IsActive());
    EXPECT_EQ(spotlight->maskedBG->Self().Parent(), spotlight->maskingUIParent);
}

TEST_F(Spotlight, FollowsAControlEveryFrameAndWaitsInRealTime) {
    // With game time at a standstill, a delay counted in scaled time would never end.
    Time::SetScale(0);
    target->Add<TutorialMaskUIObject>();
    Wait(0.35s);
    EXPECT_THAT(spotlight->unmaskedCircle->ScreenRect().min,
                IsNear(Widget::Of(*target).ScreenRect().min, 0.01f));

    Widget& other = AddWidget(target->Root(), "Map").Pin(anchor::TopLeft, {20, -20}, {64, 64});
    // Pointing at a widget directly has no delay: the hole is checked without a single step in
    // between.
    spotlight->EnableMaskOnlyTransform(other);
    EXPECT_TRUE(spotlight->maskingUIParent->IsActive());
    EXPECT_THAT(spotlight->unmaskedCircle->ScreenRect().max, IsNear(other.ScreenRect().max, 0.01f));
}

}  // namespace

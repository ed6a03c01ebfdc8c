/*
 * Sets up a pointer finger, the control it points at and a dark overlay with a hole, and checks
 * that one frame brings them together. The pointer moves the finger onto the control, and the
 * spotlight then fits its hole to the finger. While the finger is hidden the overlay stays off.
 */
#include "core/motion/screen_placement.h"

#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/hud/indicator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mask.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

class TutorialPointer : public PlatformTest {};

TEST_F(TutorialPointer, FollowsItsControlWithTheSpotlightOnIt) {
    Object& hud = AddObject("Hud");
    hud.Add<Canvas>();
    auto& spotlight = hud.Add<TutorialMaskScript>();
    Object& overlay = AddHiddenWidget(hud, "Spotlight").Self();
    Widget& hole = AddWidget(overlay, "Hole").Pin(anchor::Center, {}, {100, 100});
    hole.Add<Mask>(12).IsHole = true;
    spotlight.maskingUIParent = overlay;
    spotlight.unmaskedCircle = hole;
    spotlight.maskedBG = AddWidget(overlay, "Dark").CoverCanvas();

    Widget& control = AddWidget(hud, "Map").Pin(anchor::TopLeft, {40, -40}, {64, 64});
    Widget& finger = AddWidget(hud, "Finger").Pin(anchor::Center, {}, {48, 48});
    finger.Self().Hide();
    auto& pointer = hud.Add<setRectTransformPosition>();
    pointer.moveableTrans = finger.Self();
    pointer.setMovedTransformObj(control.Self());
    auto& mark = AddObject("Marker").Add<IndicatorTarget>();
    pointer.TargetObject = mark;
    Step();
    // The control is already set, so only the hidden finger keeps the overlay off.
    EXPECT_FALSE(overlay.IsActive()) << "a hidden pointer lights nothing";

    pointer.show_tut();
    // The marker's flag is set within the call; the placing waits for the next frame.
    EXPECT_TRUE(mark.indicatorTutorialPlay);
    Step();
    EXPECT_THAT(finger.ScreenRect().Center(), IsNear(control.ScreenRect().Center(), 0.01f));
    EXPECT_TRUE(overlay.IsActive());
    // The hole starts at 100 by 100 and the finger is 48 by 48, so comparing both corners checks
    // the size as well as the place.
    EXPECT_THAT(hole.ScreenRect().min, IsNear(finger.ScreenRect().min, 0.01f));
    EXPECT_THAT(hole.ScreenRect().max, IsNear(finger.ScreenRect().max, 0.01f));
}

}  // namespace

// The throw button's cooldown and the pulsing hand that points the hero on.
#include "gameplay/secret_mode/flow/secret_mode_controller.h"

#include "gameplay/secret_mode/flow/hand_pointer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"
#include "support/platform_test.h"

namespace {

using namespace secret_mode;

// Checks two timed signals on small hand-made objects, with no street scene around them. The throw
// button gives way to a filling image for ten seconds, and the hand pointer waits, then fades in
// again and again until it is told to stop. The waits stop just before and just after each moment
// of change, which pins the timing from both sides.
class StreetSignals : public PlatformTest {};

TEST_F(StreetSignals, TheThrowButtonFillsUpAndComesBackTenSecondsAfterEachThrow) {
    Object& controls = AddObject("Controls");
    auto& controller = controls.Add<ScrectModCutScenSys>();
    controller.BatRangBtn = controls.AddChild("BatRangBtn");
    controller.FillBatRangBtn = controls.AddHiddenChild("FillBatRangBtn");
    controller.FillBatRangImage = controller.FillBatRangBtn->AddChild("Fill").Add<Image>();
    Step();
    // The second round shows that the cooldown starts afresh after a finished one.
    for (int throwNumber = 1; throwNumber <= 2; ++throwNumber) {
        SCOPED_TRACE(throwNumber);
        controller.OnclickBtn();
        EXPECT_FALSE(controller.BatRangBtn->IsActive());
        EXPECT_TRUE(controller.FillBatRangBtn->IsActive());
        Wait(5s);
        EXPECT_NEAR(controller.FillBatRangImage->FillAmount(), .5f, .02f)
            << "the fill sweeps round as it cools";
        Wait(4.9s);
        EXPECT_FALSE(controller.BatRangBtn->IsActive());
        // 10.1 s after the throw; the last look was at 9.9 s.
        Wait(0.2s);
        EXPECT_TRUE(controller.BatRangBtn->IsActive());
        EXPECT_FALSE(controller.FillBatRangBtn->IsActive());
        // The counter is back at its full 10, ready for the next throw.
        EXPECT_EQ(controller.time, 10);
    }
}

TEST_F(StreetSignals, TheHandWaitsItsDelayThenPulsesUntilItIsSentAway) {
    Object& canvas = AddObject("Screen");
    canvas.Add<Canvas>();
    Widget& widget = AddWidget(canvas, "Hand");
    const Image& image = widget.Add<Image>();
    auto& hand = widget.Self().Add<HandPointer>();
    hand.sprite = widget.Self().Get<Image>();
    hand.speed = 2;
    hand.delayBeforeStart = 1;
    // A straight line from 0 to 1: at speed 2 it is run through in half a second.
    hand.alphaCurve = Curve{{0, 0}, {1, 1}};
    Step();
    EXPECT_FALSE(image.IsEnabled());

    hand.ActivateHandPointer();
    Wait(0.9s);
    EXPECT_FALSE(image.IsEnabled()) << "not before its delay";
    // Each pulse fades in over half a second and begins again.
    Wait(0.35s);
    EXPECT_TRUE(image.IsEnabled());
    // 1.25 s in, less the delay of 1 s, is 0.25 s of the pulse; at speed 2 the curve stands at .5.
    EXPECT_NEAR(image.GetColor().a, .5f, .1f);
    // One whole pulse later, the alpha is at the same point of the next one.
    Wait(0.5s);
    EXPECT_TRUE(image.IsEnabled());
    EXPECT_NEAR(image.GetColor().a, .5f, .1f);

    hand.DeActivateHandPointer();
    // The pulse was half done and had 0.25 s left. After 0.6 s a following pulse would be in
    // mid-fade with the image on, so an image that is off rules it out.
    Wait(0.6s);
    EXPECT_FALSE(image.IsEnabled()) << "the pulse under way ends, and no other follows";
}

}  // namespace

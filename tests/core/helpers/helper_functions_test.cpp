/*
 * Checks three helpers with worked numbers: the test for a weak device, laying one widget over
 * another, and copying a pose.
 */
#include "core/helpers/helper_functions.h"

#include "support/widget_test.h"

namespace {

using Helpers = WidgetTest;

TEST_F(Helpers, ADeviceIsLowEndByItsMemoryOrAKnownBatteryLevel) {
    // Both limits are inclusive: 2048 MB is low and 2049 is not, 0.3 is low and 0.31 is not. An
    // unknown battery level does not count against a device.
    const std::tuple<int, std::optional<float>, bool> devices[] = {
        {2048, 1.f, true}, {2049, 0.31f, false}, {8192, 0.3f, true}, {8192, std::nullopt, false}};
    for (const auto& [memoryMb, battery, low] : devices) {
        Restart({.device = {.systemMemoryMb = memoryMb, .batteryLevel = battery}});
        EXPECT_EQ(HelperFunctionsKV::isLowEndDevice(), low) << memoryMb << " MB, " << battery.value_or(-1);
    }
}

TEST_F(Helpers, AMatchedWidgetCoversTheOtherAndGoesOnStretching) {
    Object& left = AddBox(screen, "Left", {{0, 0}, {400, 300}}).Self();
    Object& right = AddBox(screen, "Right", {{600, 200}, {1200, 700}}).Self();
    Widget& frame = AddWidget(left, "Frame").Stretch(20);
    Widget& button = AddWidget(right, "Button").Pin(anchor::TopRight, {-10, -10}, {100, 50});
    button.Self().SetLocalScale(Vec3(2));

    // Matching a widget to itself must change nothing.
    HelperFunctionsKV::MatchOther(frame, frame);
    EXPECT_THAT(frame.ScreenRect(), Spans(Vec2(20, 20), Vec2(380, 280)));
    HelperFunctionsKV::MatchOther(frame, button);
    // The button's top right corner is (1200, 700) less 10 each way, and its 100 by 50 doubles to
    // 200 by 100.
    EXPECT_THAT(frame.ScreenRect(), Spans(Vec2(990, 590), Vec2(1190, 690)));
    Widget::Of(left).SetSize({430, 300});
    // The frame still stretches with its own parent: 30 more in width makes 100 into 130, before
    // the scale of 2.
    EXPECT_THAT(frame.Size(), IsNear(Vec2(130, 50)));
}

TEST_F(Helpers, APoseIsCopiedWithTheTargetsLocalRotation) {
    Object& seat = AddObject("Car").SetLocalEuler({0, 90, 0}).AddChild("Seat");
    seat.SetLocalPosition({0, 0, 2}).SetLocalEuler({0, 30, 0});
    Object& rider = AddObject("Crowd").SetLocalEuler({0, 45, 0}).AddChild("Rider");
    HelperFunctionsKV::SetPositionRotation(rider, seat);
    EXPECT_THAT(rider.Position(), IsNear(Vec3(2, 0, 0)));
    // The seat faces 120 in the world, 90 + 30, but the rider gets the local 30 as its world
    // angle, whatever its own parent's 45.
    EXPECT_NEAR(rider.WorldEuler().y, 30, 0.01f);
}

}  // namespace

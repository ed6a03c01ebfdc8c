/*
 * Checks that the flying controls' keys reach the drone's feeds, and that a tutorial drone reports
 * the frames in which it is moved. A queued key passes through the on-screen controls to the
 * mobile component, which writes customFeed on the movement component of the same object. Reports
 * come through a static event that the fixture counts.
 */
#include "character/drone/drone_movement.h"

#include "content/screens/play/flyer_controls.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "support/widget_test.h"

namespace {

// A drone under the flying forms' controls, steered by their keys.
class MobileDrones : public WidgetTest {
protected:
    MobileDrones() {
        AddFlyerControls(AddWidget(screen, "Controls").Self(), "flare", "Fire");
        Object& body = AddObject("Drone").SetPosition({0, 20, 0});
        body.Add<Rigidbody>(1.f);
        drive = &body.Add<DroneMovement>();
        mobile = &body.Add<MobileDroneMovement>();
        MobileDroneMovement::delayEvent.Add(listener, [this] { ++raised; });
        Step();
    }
    // The event is static and its handler holds this fixture, so it must be removed before the
    // fixture is gone.
    ~MobileDrones() override { MobileDroneMovement::delayEvent.RemoveAll(listener); }

    void Key(const char* key, bool down) {
        // The key is only queued here; the step that follows lets it reach the feeds.
        input_queue::AddKey(key, down);
        Step();
    }

    DroneMovement* drive;
    MobileDroneMovement* mobile;
    Tracked listener;
    int raised = 0;
};

TEST_F(MobileDrones, EachKeyHoldsItsFeedAndWAndSTogetherHoldBoth) {
    const struct {
        const char* key;
        DroneFlight::Feed feed;
    } keys[] = {{"W", DroneFlight::Forward},       {"S", DroneFlight::Backward},
                {"A", DroneFlight::Leftward},      {"D", DroneFlight::Rightward},
                {"Space", DroneFlight::Upward},    {"C", DroneFlight::Downward},
                {"Left", DroneFlight::RotateLeft}, {"Right", DroneFlight::RotateRight}};
    for (const auto& [key, feed] : keys) {
        SCOPED_TRACE(key);
        Key(key, true);
        // Goes through the other feeds too, so a key that also moved the drone another way would
        // be noticed.
        for (int each = 0; each < DroneFlight::FeedCount; ++each)
            EXPECT_EQ(drive->customFeed[each], each == feed ? 1 : 0) << each;
        Key(key, false);
        EXPECT_EQ(drive->customFeed[feed], 0);
    }
    // Opposite keys do not cancel out in the feeds; both stay at 1.
    Key("W", true);
    Key("S", true);
    EXPECT_EQ(drive->customFeed[DroneFlight::Forward], 1);
    EXPECT_EQ(drive->customFeed[DroneFlight::Backward], 1);
}

TEST_F(MobileDrones, OnlyTheTutorialsDroneTellsOfEachFrameThatMovesIt) {
    Key("W", true);
    Step(5);
    EXPECT_EQ(raised, 0);

    mobile->istrutoail = true;
    Step(5);
    EXPECT_EQ(raised, 5);
    Key("W", false);
    // Counted after the release, since the step inside Key may still raise the event.
    const int moved = raised;
    Step(5);
    EXPECT_EQ(raised, moved) << "nothing while no key is held";
}

}  // namespace

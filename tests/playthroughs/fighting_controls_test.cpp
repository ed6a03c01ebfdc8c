/*
 * Taps the on-screen attack buttons in the city and checks which of them can be touched on the
 * ground, in the air and around the tornado. The fixture's constructor launches the scene, so each
 * test begins with a fresh game.
 */
#include "character/hub/robot_controller.h"
#include "support/game_test.h"

namespace {

class FightingControls : public GameTest {
protected:
    // Standing on the street, where the ground's buttons show.
    FightingControls() {
        Launch({.scene = "GamePlayMain"});
        Wait(1s);
    }
};

TEST_F(FightingControls, TheAttacksOpenFromTheirButtonAndInTheAirOnlyThoseThatWorkThere) {
    for (const char* control : {"Fire1", "OpenInventory", "Attacks"})
        EXPECT_TRUE(Touchable(control)) << control;
    EXPECT_FALSE(Touchable("RodeSmash")) << "the fan starts closed";
    Tap("Attacks");
    for (const char* attack : {"SuperKick", "RodeSmash", "LazerEye", "ChangeCloth"})
        EXPECT_TRUE(Touchable(attack)) << attack;

    Tap("FlyingInput");
    Wait(1s);
    EXPECT_FALSE(Touchable("RodeSmash")) << "the ground's fan goes with the ground";
    Tap("Attacks");
    EXPECT_TRUE(Touchable("LazerEye"));
    EXPECT_TRUE(Touchable("FireThrow"));
    EXPECT_FALSE(Touchable("SuperKick"));
}

TEST_F(FightingControls, TheTornadoEndsFromItsOwnButton) {
    Tap("Attacks");
    Tap("Tornado");
    Wait(0.2s);
    const auto& hub = *FindHeroModel()->Get<Zorvik::RobotController>();
    // Must hold before going on, since the second tap is there to end a running tornado.
    ASSERT_TRUE(hub.isTornadoActive);
    EXPECT_FALSE(Touchable("Attacks")) << "the fan gives way";
    Tap("Tornado");
    Wait(0.2s);
    EXPECT_FALSE(hub.isTornadoActive);
    // Attacks is not tapped again first: the fan opened before the tornado is open once more.
    EXPECT_TRUE(Touchable("SuperKick")) << "and comes back as it was";
}

}  // namespace

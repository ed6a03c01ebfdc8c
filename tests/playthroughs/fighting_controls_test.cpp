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
    for (const char* control : {"Fire1", "PreviousWeapon", "NextWeapon", "Attacks"})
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

}  // namespace

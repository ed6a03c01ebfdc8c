/*
 * Shoots the rope at walls and slabs and follows the hero through the flight, the clinging, the
 * climb over the edge and the ways it lets go. A test aims first, presses the rope, waits for a
 * state such as isClimbing or Flying, then steers or disturbs the hero. Gravity has to be off
 * while the hero clings and back on once it is free, and the recorded weapon calls show that
 * hiding is followed by showing.
 */
#include <cmath>

#include "rope_rig.h"

namespace {

using Zorvik::RopeShootState;

class RopeClimb : public RopeRig {};

TEST_F(RopeClimb, ARopeAtATowerPullsTheHeroToItsWallWhereItClimbsOverOntoTheRoof) {
    AimAt({0, 20, WallZ});
    PressRope();
    // WaitUntil gives back the seconds that passed, and a result at the limit means that the
    // condition was not met; the other waits are read the same way.
    const float flight = WaitUntil([&] { return rope->isClimbing; }, 4);
    EXPECT_NEAR(flight, 2, 0.4f);
    EXPECT_NEAR(Hero().Position().z, WallZ, 1.f);
    EXPECT_FALSE(body->UsesGravity());
    EXPECT_TRUE(hub->isClimbing);
    EXPECT_FALSE(rope->actualRope->RopeEnabled());

    HoldStick(1);
    const float climb = WaitUntil([&] { return !rope->isClimbing; }, 30);
    ASSERT_LT(climb, 30);
    Wait(1s);
    EXPECT_GT(Hero().Position().y, RoofY - 0.1f) << "on the roof";
    EXPECT_GT(Hero().Position().z, WallZ + 1) << "over the edge";
    EXPECT_TRUE(body->UsesGravity());
    EXPECT_EQ(weaponShows, (std::vector<bool>{false, true}));
}

// The climb over carries the hero well onto the roof, but not into a hut that stands near the edge.
TEST_F(RopeClimb, ClimbingOverStopsShortOfAHutOnTheRoof) {
    constexpr float HutZ = WallZ + 3;
    AddObject("Hut", [](Object& hut) {
        // With a depth of 4 centred at HutZ + 2, the hut's front is at HutZ, 3 m past WallZ; half
        // its height of 4 puts its base on the roof.
        hut.SetTag(tags::Buildings).SetLayer(layers::Buildings).SetPosition({0, RoofY + 2, HutZ + 2});
        hut.Add<BoxCollider>(Vec3(20, 4, 4));
    });
    AimAt({0, 20, WallZ});
    PressRope();
    ASSERT_LT(WaitUntil([&] { return rope->isClimbing; }, 4), 4);
    HoldStick(1);
    ASSERT_LT(WaitUntil([&] { return !rope->isClimbing; }, 30), 30);
    HoldStick(0);
    Wait(1s);
    EXPECT_GT(Hero().Position().y, RoofY - 0.1f) << "on the roof";
    EXPECT_GT(Hero().Position().z, WallZ + 1) << "over the edge";
    // Together with the check above, the hero has to end between 1 m and 2.65 m past WallZ.
    EXPECT_LT(Hero().Position().z, HutZ - 0.35f) << "in front of the hut";
}

// A hero with its feet and its fall climbs a wall that leans back a little, so that it clings tilted, and
// over beside a hut: it is never carried down into the roof, and it lands and stays on it.
TEST_F(RopeClimb, ClimbingOverBesideAHutLandsTheHeroOnTheRoof) {
    tower->SetRotation(Euler(4, 0, 0));
    // The tower's origin is halfway up, so RoofY / 2 is its roof and 1.5 is half the hut's height.
    // As a child the hut leans with the tower and stays flush with the roof.
    tower->AddChild("Hut")
        .SetLayer(layers::Buildings)
        .SetLocalPosition({0, RoofY / 2 + 1.5f, -5})
        .Add<BoxCollider>(Vec3(20, 3, 4));
    auto& feet = Hero().Add<Zorvik::CheckGrounded>();
    feet.groundedLayerMask = layers::Walkable;
    auto& fall = Hero().Add<Zorvik::AirborneAbility>();
    fall.groundCheckLayerMask = layers::Walkable;
    hub->allAbilities = {feet, fall, rope};
    feet.InitAbility(*hub);
    fall.InitAbility(*hub);

    AimAt({0, 20, WallZ});
    PressRope();
    ASSERT_LT(WaitUntil([&] { return rope->isClimbing; }, 4), 4);
    HoldStick(1);
    ASSERT_LT(WaitUntil([&] { return !rope->isClimbing; }, 30), 30);
    HoldStick(0);
    bool inTheRoof = false;
    const float landing = WaitUntil(
        [&] {
            // Gathered inside the wait's condition so that even a passing overlap on the way down
            // counts. The sphere spans 0.15 m to 0.75 m above the feet and so stays clear of a
            // roof the hero merely stands on.
            const Vec3 lowerBody = Hero().Position() + axis::Up * 0.45f;
            inTheRoof |=
                Physics::CheckSphere(lowerBody, 0.3f, {.mask = layers::Buildings, .triggers = false});
            return hub->isGrounded;
        },
        1);
    EXPECT_FALSE(inTheRoof);
    ASSERT_LT(landing, 1) << "it stands on the roof";
    const Vec3 landed = Hero().Position();
    Wait(1s);
    EXPECT_TRUE(hub->isGrounded) << "and stays standing";
    EXPECT_GT(landed.y, RoofY - 1);
    EXPECT_LT(landed.z, WallZ + 3) << "in front of the hut";
}

TEST_F(RopeClimb, JumpPushesTheHeroOffTheWallAndTurnsItAway) {
    AimAt({0, 20, WallZ});
    PressRope();
    ASSERT_LT(WaitUntil([&] { return rope->isClimbing; }, 4), 4);
    Wait(0.5s);
    const Vec3 onWall = Hero().Position();

    PressJump();
    Wait(0.5s);
    EXPECT_FALSE(rope->isClimbing);
    EXPECT_TRUE(body->UsesGravity());
    EXPECT_LT(Hero().Position().z, onWall.z - 1) << "pushed away from the wall";
    EXPECT_LT(Hero().Position().y, onWall.y) << "falling";
    // A limit of -0.99 allows about 8 degrees off straight away from the wall.
    EXPECT_LT(Hero().Forward().z, -0.99f) << "facing away";
    EXPECT_EQ(weaponShows.back(), true);
}

TEST_F(RopeClimb, AWallThatLeansTooFarBackCannotBeClungTo) {
    struct Case {
        float normalUp;
        bool clings;
    };
    // The limit lies between the two: a face whose normal rises by 0.45 leans back about 27
    // degrees, one at 0.55 about 33.
    for (const Case& c : {Case{0.45f, true}, Case{0.55f, false}}) {
        SCOPED_TRACE(c.normalUp);
        // A slab tilted back, its face towards the hero.
        const float tilt = Degrees(std::asin(c.normalUp));
        Object& slab = AddObject("Slab", [tilt](Object& slab) {
            slab.SetTag(tags::Buildings)
                .SetLayer(layers::Buildings)
                .SetPosition({0, 10, 30})
                .SetLocalEuler({tilt, 0, 0});
            slab.Add<BoxCollider>(Vec3(20, 40, 2));
        });
        // Confirms the geometry first, so that a failure further down speaks about the rope and
        // not about a slab tilted the wrong way.
        ASSERT_NEAR(Dot(slab.Rotation() * -axis::Forward, axis::Up), c.normalUp, 1e-3f);
        Hero().SetPosition({0, 0, 0});
        body->SetVelocity(Vec3(0));
        AimAt({0, 8, 30});
        PressRope();
        // The rope has to be active before the wait for its end, or that wait would be over at
        // once.
        Step(3);
        EXPECT_LT(WaitUntil([&] { return !rope->ropeIsActive; }, 4), 4);
        EXPECT_EQ(rope->isClimbing, c.clings);
        EXPECT_EQ(body->UsesGravity(), !c.clings);
        EXPECT_FALSE(rope->isFlying);
        EXPECT_FALSE(rope->actualRope->RopeEnabled());
        Destroy(slab);
        // Clinging leaves the flag set and gravity off, so both are put back by hand for the next
        // case.
        rope->isClimbing = false;
        body->SetGravity(true);
        Step();
    }
}

TEST_F(RopeClimb, BumpingIntoAnythingButABuildingOnTheWayEndsTheFlight) {
    AimAt({0, 20, WallZ});
    PressRope();
    ASSERT_LT(WaitUntil([&] { return rope->ropeState == RopeShootState::Flying; }, 1), 1);
    // A lamp post's arm at the hero's knees, under the look ahead for the wall.
    const Vec3 ahead = Hero().Position() + Normalized(Vec3(0, 20, WallZ) - Hero().Position()) * 3.f;
    AddObject("Lamp", [ahead](Object& lamp) {
        // The arm spans 0 to 0.4 m above the line the hero's position travels, and it is on a
        // layer other than Buildings.
        lamp.SetLayer(layers::Props).SetPosition(ahead + Vec3(0, 0.2f, 0));
        lamp.Add<BoxCollider>(Vec3(4, 0.4f, 0.4f));
    });
    // Half a second is far less than the full flight of about 2 s, so the bump ended it and not
    // the arrival.
    EXPECT_LT(WaitUntil([&] { return !rope->ropeIsActive; }, 1), 0.5f);
    EXPECT_FALSE(rope->isClimbing);
    EXPECT_TRUE(body->UsesGravity());
    EXPECT_EQ(weaponShows, (std::vector<bool>{false, true}));
}

TEST_F(RopeClimb, APressShootsAtOnceFromTheGroundAndTheAirButWaitsForThePushOffAWall) {
    AimAt({0, 20, WallZ});
    PressRope();
    Step(3);
    EXPECT_EQ(rope->ropeState, RopeShootState::FlyStarting) << "from the ground";

    ASSERT_LT(WaitUntil([&] { return rope->ropeState == RopeShootState::Flying; }, 1), 1);
    Step(3);
    AimAt({0, 20, WallZ});
    PressRope();
    Step(3);
    EXPECT_EQ(rope->ropeState, RopeShootState::FlyStarting) << "from the air";
    EXPECT_FALSE(body->UsesGravity());

    ASSERT_LT(WaitUntil([&] { return rope->isClimbing; }, 4), 4);
    Step();
    PressRope();
    // At 0.7 s the rope still waits and 0.2 s later it is on its way, so the push-off ends between
    // 0.7 s and 0.9 s.
    Wait(0.7s);
    EXPECT_FALSE(rope->isClimbing);
    EXPECT_TRUE(rope->ropeIsActive);
    EXPECT_EQ(rope->ropeState, RopeShootState::Default) << "still pushing off";
    AimAt({0, 20, WallZ});
    Wait(0.2s);
    EXPECT_EQ(rope->ropeState, RopeShootState::FlyStarting) << "from the wall";
}

TEST_F(RopeClimb, ARopeIntoTheSkyOrFromADeadHeroGoesNowhere) {
    AimAt({0, 100, -10});
    PressRope();
    Step(3);
    EXPECT_FALSE(rope->ropeIsActive);
    EXPECT_TRUE(body->UsesGravity());

    // The same aim works for a living hero in the other tests, so isDead alone holds the rope back
    // here.
    hub->isDead = true;
    AimAt({0, 20, WallZ});
    PressRope();
    Step(3);
    EXPECT_FALSE(rope->ropeIsActive);
    EXPECT_FALSE(rope->actualRope->RopeEnabled());
}

// A change of form switches the rig off on a wall or in a rope's flight, and brings it back where the other
// form stood: there it lets go and falls, its weapons back, rather than spring back to the wall or fly on
// to it.
TEST_F(RopeClimb, BackFromAnotherFormItHoldsNeitherAWallNorARope) {
    struct Away {
        const char* held;
        bool clinging;
        // Where the other form left it: just in front of the same wall, or far from it.
        Vec3 back;
    };
    // The second round starts where the first left the hero, near the wall, since its position is
    // not reset in between.
    for (const Away& away :
         {Away{"a wall", true, {8, 0.1f, WallZ - 2}}, Away{"a rope", false, {-30, 0.1f, 0}}}) {
        SCOPED_TRACE(away.held);
        AimAt({0, 20, WallZ});
        PressRope();
        if (away.clinging) {
            ASSERT_LT(WaitUntil([&] { return rope->isClimbing; }, 4), 4);
        } else {
            ASSERT_LT(WaitUntil([&] { return rope->ropeState == RopeShootState::Flying; }, 2), 2);
        }
        Hero().Hide();
        Wait(1s);
        // Moved while still hidden, so the rig wakes up at the new place and has to drop what it
        // held at the old one.
        Hero().SetPosition(away.back).Show();
        Wait(1s);
        EXPECT_FALSE(rope->isClimbing || rope->ropeIsActive || hub->isClimbing || hub->isRopeActive);
        EXPECT_TRUE(body->UsesGravity());
        EXPECT_FALSE(rope->actualRope->RopeEnabled());
        EXPECT_LT(Distance(Flat(Hero().Position()), Flat(away.back)), 2);
        EXPECT_LT(Hero().Position().y, 1) << "fallen to the ground";
        EXPECT_EQ(weaponShows.back(), true);
    }
}

}  // namespace

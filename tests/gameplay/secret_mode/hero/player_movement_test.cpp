// The hero's feet: walking, running and stepping in depth by the stick, turning to the side it walks,
// stopping at a wall, and a jump from take-off to landing.
#include "street_hero_fixture.h"

namespace street_hero {
namespace {

using StreetHeroMovement = StreetHeroTest;

// One row of the table below: what the stick and the run button do, then what must come of it. In
// pace, y holds the speed along z, and looks is the expected x of the hero's forward vector.
struct Walk {
    const char* name;
    Vec2 stick;
    bool doubleTap;
    bool runButton;
    // Metres a second along x and z.
    Vec2 pace;
    UNITSTATE state;
    float looks;
};

TEST_F(StreetHeroMovement, TheStickWalksRunsAndStepsInDepthAndTheHeroLooksTheWayItGoes) {
    const Walk walks[] = {
        {"walk right", {1, 0}, false, false, {-3, 0}, UNITSTATE::WALK, -1},
        {"walk left", {-1, 0}, false, false, {3, 0}, UNITSTATE::WALK, 1},
        {"run on a double tap", {1, 0}, true, false, {-6, 0}, UNITSTATE::RUN, -1},
        {"run on the button", {-1, 0}, false, true, {6, 0}, UNITSTATE::RUN, 1},
        {"step away from the camera", {0, 1}, false, false, {0, -1.5f}, UNITSTATE::WALK, -1},
        {"step towards it", {0, -1}, false, false, {0, 1.5f}, UNITSTATE::WALK, -1},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        hero->SetPosition({0, 0, 0});
        // Walking in depth does not turn the hero, so the last two rows expect -1 only because
        // each row starts out facing right.
        movement->SetDirection(DIRECTION::Right);
        Stick(walk.stick, walk.doubleTap);
        if (walk.runButton) Press("Run");
        // Leaves out the moments after the push, so that only a steady pace is measured: 1.5 m in
        // the next half second is 3 m/s.
        Wait(.2s);
        const Vec3 from = hero->Position();
        Wait(.5s);
        const Vec3 moved = (hero->Position() - from) / .5f;
        EXPECT_NEAR(moved.x, walk.pace.x, .3f);
        EXPECT_NEAR(moved.z, walk.pace.y, .2f);
        EXPECT_EQ(State(), walk.state);
        EXPECT_NEAR(Looks(), walk.looks, .05f);

        Stick({0, 0});
        Wait(.1s);
        EXPECT_EQ(State(), UNITSTATE::IDLE);
        EXPECT_NEAR(Length(hero->Get<Rigidbody>()->Velocity()), 0, .1f);
    }
}

TEST_F(StreetHeroMovement, AWallStopsTheHeroThatWalksIntoIt) {
    // The wall is .2 thick around x = -2, so its near face is at -1.9. With the capsule's radius
    // of .4 the hero's centre must stay above -1.5.
    AddObject("Shutter", [](Object& wall) {
        wall.SetLayer(layers::Buildings).SetPosition({-2, 1, 0});
        wall.Add<BoxCollider>(Vec3(.2f, 2, 6));
    });
    Stick({1, 0});
    Wait(2s);
    EXPECT_GT(hero->Position().x, -2 + .1f + .4f);
    EXPECT_EQ(State(), UNITSTATE::IDLE);
    // Half a second back at 3 m/s covers about 1.5 m, enough to pass -.5 unless the hero sticks to
    // the wall.
    Stick({-1, 0});
    Wait(.5s);
    EXPECT_GT(hero->Position().x, -.5f);
}

TEST_F(StreetHeroMovement, AJumpGoesUpComesDownLandsAndRecovers) {
    Press("Jump");
    // The list opens with the state before the first step, hence the leading IDLE although Jump is
    // already pressed.
    const std::vector<UNITSTATE> states = StatesDuring(150);
    EXPECT_THAT(states,
                testing::ElementsAre(UNITSTATE::IDLE, UNITSTATE::JUMPING, UNITSTATE::LAND, UNITSTATE::IDLE));
    EXPECT_FALSE(movement->jumpInProgress);
    EXPECT_TRUE(Grounded());
}

TEST_F(StreetHeroMovement, AJumpReachesAboveTheFoesHeadsAndTheStickSteersItInTheAir) {
    Stick({1, 0});
    Wait(.3s);
    Press("Jump");
    float highest = 0;
    const float takeOff = hero->Position().x;
    // The condition runs before every step, so it also samples the height once a frame.
    const int frames = FramesUntil([&] {
        highest = std::max(highest, hero->Position().y);
        return State() == UNITSTATE::LAND;
    });
    EXPECT_GT(highest, 2.f);
    EXPECT_LT(frames, 100);
    // Towards the screen's right, but no faster than the air allows.
    const float flown = takeOff - hero->Position().x;
    EXPECT_GT(flown, 1.f);
    EXPECT_LT(flown, movement->AirMaxSpeed * frames / 60.f + .1f);
}

TEST_F(StreetHeroMovement, NoSecondJumpStartsInTheAir) {
    Press("Jump");
    Wait(.3s);
    ASSERT_EQ(State(), UNITSTATE::JUMPING);
    // Gravity alone lowers this speed, while a second take-off would raise it again.
    const float rising = hero->Get<Rigidbody>()->Velocity().y;
    Press("Jump");
    Wait(.05s);
    EXPECT_LT(hero->Get<Rigidbody>()->Velocity().y, rising);
}

TEST_F(StreetHeroMovement, AModelThatStepsAwayTakesTheHeroAlongAndComesBackUnderIt) {
    Object& model = *hero->Find("Model");
    // The model's world place is noted before the step. Afterwards the hero stands there and the
    // local offset is gone, so the model itself has not moved in the world.
    model.SetLocalPosition({0, 0, .4f});
    const Vec3 stepped = model.Position();
    Step();
    EXPECT_NEAR(Distance(hero->Position(), stepped), 0, .02f);
    EXPECT_NEAR(Length(model.LocalPosition()), 0, 1e-4f);
}

}  // namespace
}  // namespace street_hero

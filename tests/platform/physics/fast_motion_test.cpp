// The hero's velocity is set in every step, at up to the speed cap, whatever is in the way.
#include "physics_test.h"
#include "platform/math/random.h"

namespace {

using FastMotion = PhysicsTest;

TEST_F(FastMotion, TheHeroCannotBreakOutOfAThinWalledRoom) {
    // A wedge, for the sake of its sharp corner.
    AddBox("Floor", {0, -0.05f, 0}, {100, 0.1f, 100});
    // The ceiling's lower face is at y = 10 and the floor's top at 0, the same limits the loop
    // checks. The walls are 0.1 thick, while 150 m/s covers 3 m in a step of 0.02 s.
    AddBox("Ceiling", {0, 10.05f, 0}, {100, 0.1f, 100});
    AddBox("Back", {0, 5, -20}, {100, 12, 0.1f});
    for (float side : {-1.f, 1.f}) AddBox("Side", {0, 5, 20}, {0.1f, 12, 100}).Self().Turn({0, 12 * side, 0});
    Rigidbody& hero = AddHero({});
    Rigidbody& crate = Falling(AddBox("Crate", {0, 0.5f, 3}), 20);

    Vec3 velocity = axis::Forward * 150.f;
    for (int step = 1; step <= 4000; ++step) {
        // The direction changes every 20 steps and is held in between, so the hero keeps pushing
        // into whatever it has reached.
        if (step % 20 == 0)
            velocity =
                Euler(Random::Range(-60.f, 60.f), Random::Range(0.f, 360.f), 0) * axis::Forward * 150.f;
        hero.SetVelocity(velocity);
        Simulate();
        for (Vec3 middle : {hero.WorldCenterOfMass(), crate.Position()}) {
            // The sides cross at z = 20, so the room is 20 * tan(12°) = 4.25 wide to either side
            // at z = 0. Past the corner this turns negative, and the check on x fails as well.
            const float halfWidth = (20 - middle.z) * std::tan(Radians(12));
            ASSERT_TRUE(middle.y > 0 && middle.y < 10 && middle.z > -20 && std::abs(middle.x) < halfWidth)
                << testing::PrintToString(middle) << " at step " << step;
        }
    }
}

// A ground check casts from just above the feet, and would miss a ground that they had sunk into.
TEST_F(FastMotion, TheHeroLandsWithoutSinkingAndStandsDeadStill) {
    AddGround();
    for (float speed : {0.f, 7.f, 40.f, 150.f}) {
        // Heroes of earlier rounds stay in the scene, so each speed gets its own x: 300, 293, 260
        // and 150.
        Rigidbody& hero = AddHero({300 - speed, 4.3f, -300});
        hero.SetVelocity(Down * speed);
        for (int step = 0; step < 60; ++step) {
            Simulate();
            ASSERT_GT(hero.Position().y, -0.002f) << speed;
        }
        const Vec3 landed = hero.Position();
        EXPECT_LT(landed.y, 0.002f);
        for (int step = 0; step < 100; ++step) {
            // Sideways speed is wiped but the fall is kept. The extra gravity and the turn then
            // try to disturb the hero, and comparing with the first landing lets slow drift add
            // up.
            hero.SetVelocity({0, hero.Velocity().y, 0});
            hero.AddForce(Physics::Gravity);
            hero.Self().Turn({0, 3, 0});
            Simulate();
            ASSERT_THAT(hero.Position(), IsNear(landed, 1e-5f)) << speed;
        }
    }
}

TEST_F(FastMotion, NothingCatchesOnSeams) {
    const auto layBoxes = [] {
        for (int z = -2; z < 100; z += 2) {
            for (float x : {-1.f, 1.f}) AddBox("Slab", {x, -0.5f, z}, {2, 1, 2});
        }
    };
    const auto layMesh = [] { AddObject("Floor").Add<MeshCollider>(TiledFloor(100)); };
    // The plus signs turn both lambdas into plain function pointers, which gives the list a single
    // element type.
    for (const auto layFloor : {+layBoxes, +layMesh}) {
        for (float speed : {0.7f, 6.f, 37.f, 140.f}) {
            for (bool isCrate : {false, true}) {
                Restart();
                layFloor();
                for (int z = -2; z < 100; z += 2) AddBox("Wall", {1, 2, z}, {1, 4, 2});
                // Crate and hero both start flush with the wall's face at x = 0.5: 0 + 0.5 and 0.1
                // + 0.4.
                Rigidbody& body = isCrate ? Falling(AddBox("Crate", {0, 0.5f, 0})) : AddHero({0.1f, 0, 0});
                body.Get<Collider>()->SetFriction(0);
                const Vec3 start = body.Position();
                // The run ends after 8 seconds or 90 metres, before the floor does at z = 99.
                for (int step = 1; step * speed * Time::PhysicsStep < std::min(90.f, speed * 8); ++step) {
                    // The sideways 1 presses the body against the wall's seams, yet the expected
                    // path has no sideways part.
                    body.SetVelocity({1, body.Velocity().y, speed});
                    Simulate();
                    ASSERT_THAT(body.Position(),
                                IsNear(start + axis::Forward * (step * speed * Time::PhysicsStep), 0.01f))
                        << (isCrate ? "crate" : "hero") << " at " << speed << ", step " << step;
                }
            }
        }
    }
}

TEST_F(FastMotion, TwoFastBodiesMeetHeadOn) {
    Rigidbody& left = Floating(AddBall("Left", {-10, 0, 0}, 0.1f));
    Rigidbody& right = Floating(AddBox("Right", {10, 0, 0}, Vec3(0.2f)));
    left.SetVelocity({150, 0, 0});
    right.SetVelocity({-150, 0, 0});
    Simulate(10);
    // The half sizes add up to 0.2. After three steps the bodies are still 2 apart and closing by
    // 6 a step, so a check of end positions alone would let them swap sides.
    EXPECT_NEAR(right.Position().x - left.Position().x, 0.2f, 0.01f);
    EXPECT_THAT(left.Velocity(), IsNear(Vec3(0), 0.01f));
}

TEST_F(FastMotion, AHeroPutHalfInsideAWallIsEasedOutWithoutBeingThrown) {
    AddBox("Tower", {0, 45, 15}, {30, 90, 30});
    Rigidbody& hero = AddHero({3, 50, 0}).SetGravity(false);
    Simulate(25);
    // The tower's face is at z = 0, so the shortest way out for a radius of 0.4 is to z = -0.4.
    EXPECT_THAT(hero.Position(), IsNear(Vec3(3, 50, -0.4f), 0.01f));
    EXPECT_THAT(hero.Velocity(), IsNear(Vec3(0)));
}

}  // namespace

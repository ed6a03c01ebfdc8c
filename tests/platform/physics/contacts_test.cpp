/*
 * Records which contact events colliders and bodies receive, and in what order, as text in a diary
 * that the tests read back. Listeners are attached to a collider or a body, steps are simulated,
 * and the entries are compared with the expected sequence. Reading also empties the diary, so each
 * check covers only what happened since the last one. Beyond the plain pairs, the tests cover
 * switching off, changes made inside callbacks, ignored layers and fast movers.
 */
#include "physics_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Contacts = PhysicsTest;

TEST_F(Contacts, WhoMeetsWhom) {
    enum Mount { NoBody, Kinematic, Sleeping, Free };
    struct Side {
        Mount mount;
        bool trigger;
    };
    // The rows show two rules. With a trigger involved, at least one side needs a body, and a
    // kinematic or sleeping one will do. Two solids report a hit only if one of them has a free
    // body. A null word means that neither side hears anything.
    const struct {
        Side a, b;
        const char* heard;
    } cases[] = {
        {{NoBody, true}, {Free, false}, "enter"},       {{NoBody, true}, {Kinematic, false}, "enter"},
        {{NoBody, true}, {Sleeping, false}, "enter"},   {{Kinematic, true}, {NoBody, false}, "enter"},
        {{Kinematic, true}, {NoBody, true}, "enter"},   {{Sleeping, true}, {Kinematic, true}, "enter"},
        {{NoBody, true}, {NoBody, false}, nullptr},     {{NoBody, true}, {NoBody, true}, nullptr},
        {{NoBody, false}, {Free, false}, "hit"},        {{Kinematic, false}, {Free, false}, "hit"},
        {{Kinematic, false}, {NoBody, false}, nullptr}, {{Kinematic, false}, {Kinematic, false}, nullptr},
    };
    const auto add = [&](const char* name, Side side, Vec3 position) {
        Collider& collider = AddBox(name, position).SetTrigger(side.trigger);
        Listen(collider);
        if (side.mount == NoBody) return;
        Rigidbody& body = Floating(collider).SetKinematic(side.mount == Kinematic);
        if (side.mount == Sleeping) body.Sleep();
    };
    for (const auto& each : cases) {
        Restart();
        add("A", each.a, {});
        Simulate(2);
        // The second one appears only after the first has been simulated, so the contact begins by
        // spawning and not by movement.
        add("B", each.b, {0.9f, 0, 0});
        Simulate(3);
        const std::string word = each.heard ? each.heard : "";
        const Diary expected = each.heard ? Diary{"A " + word + " B", "B " + word + " A"} : Diary{};
        // The pointer difference is the row's index in the table.
        EXPECT_EQ(Read(), expected) << "case " << &each - cases;
    }
}

TEST_F(Contacts, SwitchingOffForgetsWithoutAnExitAndOnEntersAfresh) {
    Collider& zone = AddBall("Zone", {}, 5).MakeTrigger(layers::Zone);
    ContactLog& log = Listen(zone);
    Collider& visitor = AddBall("Visitor", {});
    Floating(visitor).Sleep();
    Simulate(4);
    EXPECT_THAT(Read(), ElementsAre("Zone enter Visitor"));
    // Of the four steps the first brings the enter and the other three a stay each.
    EXPECT_EQ(log.stays, 3);

    visitor.Disable();
    Simulate(2);
    // Disabling ends the contact in silence: no exit is reported and the stays no longer count up.
    EXPECT_THAT(Read(), IsEmpty());
    EXPECT_EQ(log.stays, 3);
    visitor.Enable();
    Simulate();
    zone.Self().Restart();
    Simulate();
    // One enter comes from enabling the visitor and one from restarting the zone, with no exit
    // between them.
    EXPECT_THAT(Read(), ElementsAre("Zone enter Visitor", "Zone enter Visitor"));

    visitor.Self().SetPosition({50, 0, 0});
    EXPECT_THAT(Read(), IsEmpty()) << "not before the step";
    Simulate(2);
    EXPECT_THAT(Read(), ElementsAre("Zone exit Visitor"));
}

TEST_F(Contacts, TheColliderAndItsBodyHearEvenWhenDisabled) {
    Rigidbody& hero = AddHero({0, -1, -3}).SetGravity(false);
    Listen(hero).Disable();
    // The child starts at (0, 0, -3), away from the wall but within its own hero's body.
    Collider& fist =
        hero.Self().AddChild("Fist").SetLocalPosition(axis::Up).Add<SphereCollider>().MakeTrigger();
    Listen(fist).Disable();
    Listen(AddBox("Wall", {}));
    Simulate();
    EXPECT_THAT(Read(), IsEmpty()) << "the fist is inside its own body";

    fist.Self().SetPosition({});
    Simulate();
    // The trigger on the child is reported to the hero's body as well as to the child, although
    // both listeners are disabled. The wall hears of the fist itself, not of the hero.
    EXPECT_THAT(Read(), ElementsAre("Fist enter Wall", "Hero enter Wall", "Wall enter Fist"));
    EXPECT_EQ(&fist.Owner(), &hero.Self());
}

TEST_F(Contacts, CrossingFromOneColliderToTheNextExitsFirst) {
    // The new box is created before the old one, so handling contacts in order of creation would
    // report the enter too early.
    AddBox("New", {5, 0, 0});
    AddBox("Old", {});
    Collider& foot = AddBall("Foot", {}).MakeTrigger();
    Falling(foot).MakeKinematic();
    Listen(foot);
    Simulate();
    foot.Self().SetPosition({5, 0, 0});
    Simulate();
    EXPECT_THAT(Read(), ElementsAre("Foot enter Old", "Foot exit Old", "Foot enter New"));
}

TEST_F(Contacts, ACollisionTellsEachSideItsOwnViewAndStaysUntilSleep) {
    Listen(AddGround()).onHit = [](const Collision& collision) {
        // Each side gets a normal pointing from the other towards itself, and the other's velocity
        // as seen from itself. Hence the ground sees down at 10 m/s and the ball sees up.
        EXPECT_THAT(collision.normal, IsNear(Down));
        EXPECT_THAT(collision.relativeVelocity, IsNear(Down * 10.f, 1.f));
    };
    Rigidbody& ball = Falling(AddBall("Ball", {3, 1, 4}));
    ContactLog& log = Listen(ball);
    log.onHit = [](const Collision& collision) {
        EXPECT_THAT(collision.point, IsNear(Vec3(3, 0, 4)));
        EXPECT_THAT(collision.normal, IsNear(axis::Up));
        EXPECT_THAT(collision.relativeVelocity, IsNear(axis::Up * 10.f, 1.f));
    };
    ball.SetVelocity(Down * 10.f);
    Wait(3s);
    EXPECT_THAT(Read(), ElementsAre("Ground hit Ball", "Ball hit Ground"));
    ASSERT_TRUE(ball.IsSleeping());
    // Reads the count and sets it to zero in one go, so the check below sees only stays that
    // arrive while the ball sleeps.
    EXPECT_GT(std::exchange(log.stays, 0), 50);
    Simulate(5);
    EXPECT_EQ(log.stays, 0);

    // Setting a velocity has to wake the sleeping ball, or it would never leave the ground.
    ball.SetVelocity(axis::Up * 5.f);
    Simulate(3);
    EXPECT_THAT(Read(), ElementsAre("Ground left Ball", "Ball left Ground"));
}

TEST_F(Contacts, CallBacksMayHideDestroyAndSpawn) {
    Collider& bullet = AddBall("Bullet", {}).MakeTrigger();
    Floating(bullet);
    Listen(bullet).onEnter = [&](Collider& other) {
        bullet.Hide();
        AddBall("Spark", {}, 0.1f).MakeTrigger();
        // The three are the spark and both boxes. The hidden bullet is already out of the query,
        // and the box it met is destroyed only on the next line.
        EXPECT_EQ(Physics::OverlapSphere({}, 1).size(), 3u);
        Destroy(other.Self());
    };
    Listen(AddBox("First", {}));
    Listen(AddBox("Second", {}));
    Simulate(3);
    // The second box overlaps the bullet too, but it must hear nothing, because the bullet was
    // hidden during the first callback.
    EXPECT_THAT(Read(), ElementsAre("Bullet enter First", "First enter Bullet"));

    Rigidbody& crate = Falling(AddBox("Crate", {0, 1.2f, 0}));
    Listen(crate).onHit = [&](const Collision& collision) {
        Destroy(collision.other);
        // Destroys the rigid body only, so the object itself remains and can be looked at
        // afterwards.
        Destroy(crate);
    };
    const Ref<Object> left = crate.Self();
    Wait(1s);
    EXPECT_THAT(Read(), ElementsAre("Second hit Crate", "Crate hit Second"));
    EXPECT_THAT(left->Position(), IsNear(axis::Up, 0.02f)) << "without its body it stays where it was";
    // The box that was hit is gone from the origin. Triggers are left out because the spark still
    // lies there.
    EXPECT_FALSE(Physics::CheckSphere({}, 0.1f, {.triggers = false}));
}

TEST_F(Contacts, IgnoredLayersAndPairsPassThroughEachOther) {
    constexpr Layer Ghosts{7};
    Collider& ground = AddGround();
    Collider& ghost = AddBall("Ghost", {0, 0.5f, 0}).SetLayer(Ghosts);
    Collider& chosen = AddBall("Chosen", {5, 0.5f, 0});
    Collider& pardoned = AddBall("Pardoned", {10, 0.5f, 0});
    for (Collider* ball : {&ghost, &chosen, &pardoned}) Falling(*ball);
    // Lets the balls come to rest first, so the rules below have to break contacts that already
    // exist.
    Wait(3s);

    Physics::IgnoreLayers(layers::Default, Ghosts);
    Physics::IgnoreCollision(ground, chosen);
    Physics::IgnoreCollision(ground, pardoned);
    // Takes the rule back with the two colliders named in the other order, so a pair must count
    // the same either way.
    Physics::IgnoreCollision(pardoned, ground, false);
    Wait(1s);
    // A second of free fall is about 4.9 m, which takes a released ball from 0.5 to about -4.4.
    EXPECT_LT(ghost.Position().y, -3);
    EXPECT_LT(chosen.Position().y, -3);
    EXPECT_NEAR(pardoned.Position().y, 0.5f, 0.01f);
}

TEST_F(Contacts, AMovingZoneHearsOnlyTheLayersItListensFor) {
    constexpr Layer Streets{7};
    AddBox("Street", {0, -0.5f, 0}, {40, 1, 40}).SetLayer(Streets);
    Collider& walker = AddBall("Walker", {6, 0.5f, 0});
    Floating(walker).Sleep();
    Collider& zone = AddBall("Zone", {-6, 0.5f, 0}, 1).MakeTrigger(layers::Zone);
    Listen(zone);
    Rigidbody& car = Floating(zone).SetKinematic(true);
    Physics::IgnoreLayers(layers::Zone, Streets);
    Simulate();
    // A hundred moves of 0.2 m carry the zone from x -6 to 14, right past the walker at 6, with
    // the street under it all the way.
    for (int step = 0; step < 100; ++step) {
        car.MovePosition(car.Position() + Vec3(0.2f, 0, 0));
        Simulate();
    }
    EXPECT_THAT(Read(), ElementsAre("Zone enter Walker", "Zone exit Walker"));

    Physics::IgnoreLayers(layers::Zone, Streets, false);
    car.MovePosition(car.Position() + Vec3(0.2f, 0, 0));
    Simulate();
    // The zone was already over the street, so lifting the rule has to bring an enter without a
    // fresh approach.
    EXPECT_THAT(Read(), ElementsAre("Zone enter Street"));
}

TEST_F(Contacts, AFastShotReportsThinThings) {
    Listen(AddBox("Curtain", {0, 0, 10}, {5, 5, 0.05f}).MakeTrigger());
    Listen(AddBox("Pane", {0, 0, 20}, {5, 5, 0.05f}));
    Rigidbody& shot = Floating(AddBall("Shot", {}, 0.03f), 0.1f);
    // The shot must cover 20 m within ten steps, so it moves about 2 m or more in each, while the
    // curtain and pane are 0.05 m thick. Looking only at where it stands after a step could miss
    // both.
    shot.SetVelocity({0, 0, 150});
    Simulate(10);
    EXPECT_THAT(Read(), ElementsAre("Curtain enter Shot", "Curtain exit Shot", "Pane hit Shot"));
    // It rests against the near face of the pane: 20 less half the thickness, 0.025, less its
    // radius, 0.03.
    EXPECT_THAT(shot.Position(), IsNear(Vec3(0, 0, 19.945f)));
}

}  // namespace

/*
 * Checks how bodies respond to forces, limits, freezing, parenting, ordered moves, sleep and
 * contact. The tests share one pattern: build a scene, give the body an order, run steps and
 * compare the pose or velocity with numbers worked out by hand for a step of 0.02 s. Forces wait
 * for the next step, so nothing can be read from them before simulating. Tests that go through
 * several cases restart the scene each time and must fetch new bodies, since the old references go
 * with the old scene.
 */
#include "physics_test.h"
#include "platform/math/random.h"

namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, EachForceModeActsOnceInTheNextStep) {
    // For a push of 5 on a mass of 2: a force gives 5 / 2 * 0.02 = 0.05, an acceleration 5 * 0.02
    // = 0.1, an impulse 5 / 2 = 2.5, and a velocity change the full 5.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.1f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 5}};
    for (const auto& [mode, speed] : cases) {
        Restart();
        // A ball of this radius has an inertia equal to its mass.
        Rigidbody& body = Floating(AddBall("Ball", {}, std::sqrt(2.5f)), 2).SetAngularDrag(0);
        // The quarter turn points the body's own z along the world's x, so a push that ignored the
        // rotation would show up on the wrong axis.
        body.Self().Turn({0, 90, 0});
        body.AddRelativeForce({0, 0, 5}, mode);
        body.AddRelativeTorque({0, 0, 5}, mode);
        // Setting the velocity after the push must not cancel it: both parts appear in the result.
        body.SetVelocity({0, 1, 0});
        // Three steps, so a force that was not used up by the first would count three times.
        Simulate(3);
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(speed, 1, 0)));
        EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(speed, 0, 0)));
    }
}

TEST_F(Bodies, GravityDragAndSpinMoveTheObject) {
    Rigidbody& stone = Falling(AddBall("Stone", {}), 50);
    Rigidbody& feather = Falling(AddBall("Feather", {5, 0, 0})).SetDrag(10);
    Rigidbody& top = Floating(AddBall("Top", {10, 0, 0})).SetAngularDrag(0);
    // A quarter turn per second, so after 50 steps forward has become right.
    top.SetAngularVelocity({0, Pi / 2, 0});
    Simulate(50);
    EXPECT_THAT(stone.Velocity(), IsNear(Physics::Gravity));
    EXPECT_NEAR(stone.Position().y, -5, 0.05f);
    // With a drag of 10 the fall levels out where drag equals gravity, at a tenth of gravity's
    // value.
    EXPECT_THAT(feather.Velocity(), IsNear(Physics::Gravity / 10.f));
    EXPECT_THAT(top.Self().Forward(), IsNear(axis::Right));
}

TEST_F(Bodies, SpeedAndSpinAreCappedAndNonsenseIsRefused) {
    Rigidbody& body = Floating(AddBox("Car", {}));
    // Finite but far too large, this and the torque below are accepted and capped, so they add
    // nothing to the nine errors.
    body.AddForce({0, 100000, 0}, ForceMode::VelocityChange);
    body.AddTorque({1e30f, 0, 0}, ForceMode::Impulse);
    body.SetVelocity(Vec3(NAN));
    body.SetAngularVelocity(Vec3(Infinity));
    body.AddForce(Vec3(NAN));
    body.AddForceAtPosition(axis::Right, Vec3(NAN));
    body.AddExplosionForce(NAN, {}, 1);
    body.MovePosition(Vec3(Infinity));
    body.MoveRotation(Quat(NAN, 0, 0, 0));
    body.SetMass(NAN);
    body.Get<BoxCollider>()->SetSize(Vec3(NAN));
    EXPECT_THAT(Errors(),
                testing::AllOf(testing::SizeIs(9), testing::Each(testing::HasSubstr("not finite"))));
    Simulate();
    // One step at the capped 150 m/s is 3 m. It also shows that the refused calls did not wipe the
    // pending push.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 3, 0)));
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(7, 0, 0)));
}

TEST_F(Bodies, FrozenAxesHoldUntilTheyAreFreed) {
    Rigidbody& body = Floating(AddBox("Car", {})).SetConstraints(Freeze::Tilt | Freeze::PositionY);
    const auto kick = [&] {
        // Pushing off centre gives a torque of (0, 0.5, -0.5). A unit cube of mass 1 has an
        // inertia of 1/6, so the spin is 3 about y and, once tilting is free, -3 about z.
        body.AddForceAtPosition({0, 1, 1}, body.Position() + Vec3(-0.5f, 0, 0), ForceMode::Impulse);
        Simulate(10);
    };
    kick();
    // The impulse's z part gives 1 m/s, or 0.2 m in ten steps, while its equal y part is held
    // back.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, 0.2f)));
    EXPECT_THAT(body.Self().Up(), IsNear(axis::Up));
    EXPECT_NEAR(body.AngularVelocity().y, 3, 0.05f);

    body.SetConstraints(Freeze::None);
    kick();
    EXPECT_GT(body.Position().y, 0.1f);
    EXPECT_GT(Angle(body.Self().Up(), axis::Up), 10);
}

TEST_F(Bodies, AnExplosionFadesWithDistanceAndThrowsUpwards) {
    const struct {
        Vec3 center;
        float lift;
        Vec3 velocity;
    } cases[] = {{{-3, 0, 0}, 0, {7.5f, 0, 0}},
                 {{-3, 0, 0}, 4, {4.5f, 6, 0}},
                 {{-20, 0, 0}, 0, {}},
                 {{}, 0, {0, 10, 0}}};
    for (const auto& [center, lift, velocity] : cases) {
        Restart();
        Rigidbody& body = Floating(AddBall("Ball", {}));
        // The push fades with the distance to the surface: 3 - 0.5 = 2.5 of 10 leaves 500 * 0.75 *
        // 0.02 = 7.5. A lift of 4 lowers the centre for the direction only, so the same 7.5 splits
        // along (3, 4) / 5 into 4.5 and 6. From the very centre the full push goes straight up.
        body.AddExplosionForce(500, center, 10, lift);
        Simulate();
        EXPECT_THAT(body.Velocity(), IsNear(velocity));
    }
}

TEST_F(Bodies, CollidersBelongToTheNearestBodyAbove) {
    AddGround();
    Object& table = AddObject("Table").SetPosition({0, 2, 0});
    Collider& left = table.AddChild("Left").SetLocalPosition({-1, -1, 0}).Add<BoxCollider>();
    Collider& right = table.AddChild("Right").SetLocalPosition({3, -1, 0}).Add<BoxCollider>();
    // The step lets the colliders exist without a body first, so the one added next has to take
    // them over.
    Simulate();
    Rigidbody& body = table.Add<Rigidbody>();
    Wait(1s);
    // The two equal boxes balance midway between x = -1 and 3. They rest on the ground with the
    // table itself at 1.5.
    EXPECT_THAT(body.WorldCenterOfMass(), IsNear(Vec3(1, 0.5f, 0), 0.01f));
    EXPECT_THAT(table.Position(), IsNear(Vec3(0, 1.5f, 0), 0.01f));

    Rigidbody& own = Falling(left);
    // Both boxes now answer to the left one's body, which leaves the table's body without a
    // collider.
    right.Self().SetParent(left.Self());
    EXPECT_EQ(right.Body().Ptr(), &own);
    Wait(1s);
    EXPECT_LT(table.Position().y, -2) << "nothing holds it up now";
    EXPECT_THAT(right.Position(), IsNear(Vec3(3, 0.5f, 0), 0.01f))
        << "and it does not drag a free body along";
}

TEST_F(Bodies, WritingAParentCarriesABodyAndAKinematicOneRidesAlong) {
    Object& rig = AddObject("Rig");
    Rigidbody& body = Floating(rig.AddChild("Body").Add<SphereCollider>());
    Collider& rider = body.Self().AddChild("Rider").SetLocalPosition({0, 5, 0}).Add<SphereCollider>();
    Falling(rider).MakeKinematic();
    body.SetVelocity({0, 0, 50});
    Simulate();
    rig.Move({10, 0, 0});
    Simulate();
    // The move of the parent adds 10 in x, and two steps at 50 m/s add 2 in z.
    EXPECT_THAT(body.Position(), IsNear(Vec3(10, 0, 2)));
    EXPECT_TRUE(Physics::CheckSphere({10, 5, 2}, 0.1f));

    rig.Restart();
    Simulate();
    // The z is still 2 after another step, so the restart cleared the velocity.
    EXPECT_THAT(body.Position(), IsNear(Vec3(10, 0, 2))) << "hiding stops it";
}

TEST_F(Bodies, MovingByOrderCarriesALoadAndStopsAtWalls) {
    Rigidbody& tray = Falling(AddBox("Tray", {0, -0.5f, 0}, {4, 1, 4})).MakeKinematic();
    Rigidbody& load = Falling(AddBox("Load", {0, 0.5f, 0}));
    // The load gets time to come to rest, so the tray must also set a resting body moving.
    Wait(3s);
    for (int i = 0; i < 100; ++i) {
        tray.MovePosition(tray.Position() + Vec3(0.02f, 0.01f, 0));
        Simulate();
    }
    EXPECT_THAT(tray.Position(), IsNear(Vec3(2, 0.5f, 0)));
    EXPECT_THAT(load.Position(), IsNear(Vec3(2, 1.5f, 0), 0.1f));

    Rigidbody& ball = Floating(AddBall("Ball", {2, 0.5f, -20}));
    ball.MovePosition({2, 0.5f, 20});
    ball.MoveRotation(Euler(0, 90, 0));
    Simulate();
    // The tray's side is at z = -2, so the ball stops at -2.5. That is 17.5 m in one step, so an
    // ordered move isn't held to the speed cap.
    EXPECT_THAT(ball.Position(), IsNear(Vec3(2, 0.5f, -2.5f)));
    EXPECT_THAT(ball.Self().Forward(), IsNear(axis::Right));
}

TEST_F(Bodies, ASleeperStaysUntilItIsDisturbed) {
    const std::function<void(Rigidbody&, Collider&)> disturbances[] = {
        [](Rigidbody& post, Collider&) {
            // The push is tiny. It only has to wake the post, and the lean does the rest.
            post.AddForce({0, 0, 1});
        },
        [](Rigidbody&, Collider& ground) { ground.Hide(); },
        [](Rigidbody&, Collider& ground) { ground.Self().Move(Down); },
        [](Rigidbody&, Collider&) {
            AddBox("Walker", {0.6f, 1, 0});
        },
        [](Rigidbody&, Collider&) {
            AddHero({-2, 0, 0}).SetVelocity({20, 0, 0});
        },
    };
    for (const auto& disturb : disturbances) {
        Restart();
        Collider& ground = AddGround();
        // It leans, so it stands only for as long as it sleeps.
        Rigidbody& post = Falling(AddBox("Post", {0, 2, 0}, {0.3f, 4, 0.3f}));
        // A post 0.3 wide and 4 tall tips over beyond about 4 degrees.
        post.Self().Turn({10, 0, 0});
        post.Sleep();
        Wait(1s);
        EXPECT_EQ(post.Position(), Vec3(0, 2, 0));
        disturb(post, ground);
        Wait(3s);
        // A fallen post has its centre far below the 2 m it stood at. The pointer difference gives
        // the index of the case.
        EXPECT_LT(post.Position().y, 0.5f) << "case " << &disturb - disturbances;
    }
}

TEST_F(Bodies, FrictionAndBounceComeFromBothSurfaces) {
    AddGround();
    Rigidbody& rough = Falling(AddBox("Rough", {0, 0.5f, 0}));
    Rigidbody& icy = Falling(AddBox("Icy", {5, 0.5f, 0}).SetFriction(0));
    Rigidbody& rubber = Floating(AddBall("Rubber", {10, 2, 0}).SetBounce(0.5f));
    rough.SetVelocity({0, 0, 3});
    icy.SetVelocity({0, 0, 3});
    rubber.SetVelocity(Down * 20.f);
    Simulate(50);
    // Stopping from 3 m/s within 0.75 m means a steady braking of 6 m/s², while the icy box slides
    // the full 3 m in the same second.
    EXPECT_THAT(rough.Position(), IsNear(Vec3(0, 0.5f, 0.75f), 0.05f));
    EXPECT_THAT(icy.Position(), IsNear(Vec3(5, 0.5f, 3), 0.01f));
    EXPECT_THAT(rubber.Velocity(), IsNear(axis::Up * 10.f));
}

TEST_F(Bodies, APileSettlesAndTwoRunsAgreeBitForBit) {
    const auto run = [&](bool withQueries) {
        // The same seed makes both runs draw the same positions, so any difference must come from
        // the simulation or the queries.
        Restart({.seed = 7});
        AddGround();
        std::vector<Rigidbody*> pile;
        for (int i = 0; i < 60; ++i) {
            Object& thing =
                AddObject("Thing").SetPosition({Random::Range(-1.f, 1.f), 1.f + i, Random::Range(-1.f, 1.f)});
            thing.Turn(Vec3(i * 37.f));
            // Every third thing is a capsule and the rest are boxes. The cast gives both branches
            // a common type.
            pile.push_back(&Falling(i % 3 ? thing.Add<BoxCollider>(Vec3(0.8f))
                                          : static_cast<Collider&>(thing.Add<CapsuleCollider>(0.3f, 1.2f)))
                                .SetAngularDrag(2));
        }
        for (int step = 0; step < 1250; ++step) {
            // Taking things out and putting them back, one per step, disturbs the pile as it
            // forms. The last 1050 steps are left for it to settle.
            if (step < 200) pile[step % pile.size()]->Self().Restart();
            // The result is dropped on purpose: the query must leave no trace in the simulation.
            if (withQueries) Physics::OverlapSphere({}, 3);
            Simulate();
        }
        std::vector<Mat4> poses;
        for (Rigidbody* body : pile) {
            EXPECT_TRUE(body->IsSleeping());
            // The thinnest lying shape, a capsule of radius 0.3, has its centre at 0.3, so
            // anything lower has sunk in.
            EXPECT_GT(body->Position().y, 0.29f);
            poses.push_back(body->Self().WorldMatrix());
        }
        return poses;
    };
    EXPECT_TRUE(run(false) == run(true));
}

}  // namespace

/*
 * Runs navigation agents over a real mesh and checks their routes, speed, arrival, avoidance of
 * one another and dealings with physics and scripts. Tests build on the flat yard, give
 * destinations, let simulated time pass and then compare positions. Routes take shape over the
 * following steps, so most checks wait after a request. Several tests switch an agent off, move it
 * from outside or take the mesh away to see which state survives.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/probe.h"
#include "yard.h"

namespace {

class Agents : public Yard {
protected:
    static NavAgent& AddAgent(Vec3 position) {
        return AddObject("Agent").SetPosition(position).Add<NavAgent>();
    }

    static void Chase(NavAgent& agent, Ref<Object> target) {
        // Asks for a new destination in each update, even when the target has hardly moved. The
        // probe sits on the agent's own object, so the captured reference goes with that object.
        agent.Self().Add<Probe>().onUpdate = [&agent, target] { agent.SetDestination(target->Position()); };
    }

    // The nearest that any two come to each other meanwhile.
    float ClosestDuring(int seconds, const std::vector<NavAgent*>& agents) {
        float closest = Infinity;
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) {
            Step();
            for (size_t a = 0; a < agents.size(); ++a) {
                // Starting from b below a compares each pair once and never an agent with itself.
                for (size_t b = 0; b < a; ++b)
                    closest = std::min(closest, Distance(agents[a]->Position(), agents[b]->Position()));
            }
        }
        return closest;
    }
};

TEST_F(Agents, WalksRoundAWallAndUpAKerbAndStopsAtItsDistance) {
    Block(Tower);
    mesh->AddBox({{15, 0, -20}, {40, 0.15f, 20}});
    NavAgent& agent = AddAgent({-30, 0, 0});
    agent.Speed = 8;
    agent.StoppingDistance = 3;
    const Vec3 goal(30, 0.15f, 0);
    EXPECT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.IsPathPending());
    // Until the path is worked out the distance is the straight line, from x -30 to 30. After a
    // step it follows the way round the tower, about 22 + 22 + 22 = 66 m past corners at 11.
    EXPECT_NEAR(agent.RemainingDistance(), 60, 0.01f);
    Step();
    EXPECT_NEAR(agent.RemainingDistance(), 66, 1);

    Wait(4s);
    // Four seconds at 8 m/s is some 32 m, about half of the route, where the agent must be
    // alongside the tower and clear of its face at 10.
    EXPECT_GT(std::abs(agent.Position().z), 10);
    EXPECT_NEAR(Length(agent.Velocity()), 8, 0.1f);
    EXPECT_THAT(agent.Self().Forward(), IsNear(Normalized(agent.Velocity()), 0.05f));
    EXPECT_FALSE(agent.HasArrived());

    Wait(6s);
    EXPECT_TRUE(agent.HasArrived());
    // The agent halts 3 m short of the goal, and by then it has climbed the 0.15 m kerb that
    // begins at x 15.
    EXPECT_NEAR(Distance(agent.Position(), goal), 3, 0.05f);
    EXPECT_NEAR(agent.Position().y, 0.15f, 0.001f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));
}

TEST_F(Agents, ADestinationRenewedInEveryFrameNeverSlowsIt) {
    Block(Tower);
    Object& hero = AddObject("Hero");
    // Circles at 20 m radius and 30 degrees a second, about 10.5 m/s, so the destination differs
    // in each frame.
    hero.Add<Probe>().onUpdate = [&] { hero.SetPosition(Euler(0, 30 * Time::Now(), 0) * Vec3(0, 0, 20)); };
    NavAgent& agent = AddAgent({-55, 0, -55});
    agent.Acceleration = 100;
    Chase(agent, hero);
    // Gives the agent time to reach full speed, as the distance below allows for no run-up.
    Wait(0.1s);
    float walked = 0;
    for (int frame = 0; frame < 10 * FramesPerSecond; ++frame) {
        const Vec3 before = agent.Position();
        Step();
        walked += Distance(before, agent.Position());
    }
    // Path length is summed frame by frame, so a halt while a new path is worked out would show as
    // missing metres.
    EXPECT_NEAR(walked, 10 * agent.Speed, 0.3f);
    // It set out almost 78 m from the centre, so this shows that it walked towards the hero and
    // not just anywhere.
    EXPECT_LT(Length(agent.Position()), 50);
}

// A corridor through a field of posts holds hundreds of polygons, and both its ends move all the way.
TEST_F(Agents, WalksALongWindingWayAfterAHeroWhoCreepsOn) {
    for (float x = -50; x <= 50; x += 5) {
        // Posts 1.2 m wide stand 5 m apart, 21 by 21 of them, leaving gaps of 3.8 m.
        for (float z = -50; z <= 50; z += 5) Block({{x - 0.6f, 0, z - 0.6f}, {x + 0.6f, 2, z + 0.6f}});
    }
    Object& hero = AddObject("Hero").SetPosition({52, 0, 52});
    hero.Add<Probe>().onUpdate = [&] { hero.SetPosition(hero.Position() - Vec3(0, 0, 0.02f)); };
    NavAgent& agent = AddAgent({-55, 0, -55});
    agent.Speed = 10;
    agent.StoppingDistance = 1;
    Chase(agent, hero);
    Wait(30s);
    EXPECT_NEAR(Distance(agent.Position(), hero.Position()), 1, 0.1f);
    // The path's own idea of what is left must agree with the real distance, even though the goal
    // has moved in each frame.
    EXPECT_NEAR(agent.RemainingDistance(), 1, 0.1f);
}

TEST_F(Agents, GoesAsNearAsItCanToWhatItCannotReach) {
    Block(Tower);
    mesh->AddBox({{20, 0, 20}, {40, 30, 40}});
    // In turn: a point on top of the tower, one high over open ground, one on a roof with no way
    // up, and one far outside the yard. The expected places lie about 1 m out from the walls, or
    // on the yard's edge. Each walk starts where the last one ended.
    const struct {
        Vec3 destination, expected;
    } cases[] = {{{8, 90, 0}, {11, 0, 0}},
                 {{15, 200, 30}, {15, 0, 30}},
                 {{30, 30, 22}, {30, 0, 19}},
                 {{900, 0, 0}, {60, 0, 0}}};
    NavAgent& agent = AddAgent({30, 0, 0});
    agent.Speed = 10;
    for (const auto& [destination, expected] : cases) {
        agent.SetDestination(destination);
        Wait(7s);
        EXPECT_THAT(agent.Position(), IsNear(expected, 0.7f));
    }
}

TEST_F(Agents, StandsWhileStoppedOrPausedAndLetsRulesTurnIt) {
    NavAgent& agent = AddAgent({});
    agent.SetDestination({0, 0, 50});
    Wait(1s);
    Time::SetScale(0);
    const Vec3 paused = agent.Position();
    Wait(1s);
    EXPECT_EQ(agent.Position(), paused);

    Time::SetScale(1);
    agent.Stopped = true;
    // A stopped agent must not turn itself back towards its path, or this heading would be lost.
    agent.Self().SetWorldEuler({0, 90, 0});
    Wait(2s);
    // One metre of slack leaves room for braking after the stop.
    EXPECT_THAT(agent.Position(), IsNear(paused, 1));
    EXPECT_THAT(agent.Self().Forward(), IsNear(axis::Right));

    agent.Stopped = false;
    Wait(2s);
    EXPECT_GT(agent.Position().z, paused.z + 6);
}

TEST_F(Agents, ANudgeSlidesAlongWallsButALeapGoesThroughThem) {
    Block({{-0.1f, 0, -50}, {0.1f, 3, 50}});
    NavAgent& agent = AddAgent({-2, 0, 0});
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        // Twenty nudges add up to 6 m towards the wall and 2 m along it. Unhindered the agent
        // would reach x 4; it must stay near x -1 and keep the 2 m along.
        agent.Self().Move({0.3f, 0, 0.1f});
    }
    Step();
    EXPECT_THAT(agent.Position(), IsNear(Vec3(-1, 0, 2), 0.6f));

    agent.SetDestination({10, 0, 0});
    Step();
    // This jump lands beyond the wall and is accepted as the new place. The walk must go on from
    // there, since a route from the old side would lead round a wall that runs 100 m.
    agent.Self().SetPosition({3, 1, 0});
    Wait(3s);
    EXPECT_THAT(agent.Position(), IsNear(Vec3(10, 0, 0), 0.05f));
}

TEST_F(Agents, WaitsQuietlyOffTheMeshAndSetsOutOnceItIsOn) {
    // Takes the ground away first, so that the first agent is created with no mesh to stand on.
    Destroy(mesh->Self());
    Step();
    NavAgent& early = AddAgent({});
    NavAgent& aloft = AddAgent({20, 30, 0});
    EXPECT_FALSE(early.SetDestination({0, 0, 5}));
    Step();
    LayGround();
    EXPECT_FALSE(aloft.SetDestination({20, 0, 5}));
    Wait(3s);
    EXPECT_TRUE(early.HasArrived());
    // Exact equality: 30 m above the ground the agent is neither pulled down nor moved.
    EXPECT_EQ(aloft.Position(), Vec3(20, 30, 0));

    EXPECT_TRUE(aloft.Warp({20, 1, 0}));
    // Warp accepts a point 1 m up and sets the agent down on the ground beneath.
    EXPECT_THAT(aloft.Position(), IsNear(Vec3(20, 0, 0)));
    Wait(3s);
    EXPECT_TRUE(aloft.HasArrived());
}

TEST_F(Agents, ComesBackFreshAfterBeingSwitchedOff) {
    NavAgent& agent = AddAgent({});
    agent.SetDestination({0, 0, 50});
    Wait(1s);
    agent.Stopped = true;
    agent.Disable();
    EXPECT_FALSE(agent.SetDestination({0, 0, 50}));
    agent.Self().SetPosition({20, 2, 0});
    Step();
    // While disabled the agent leaves its object alone, even 2 m above the mesh.
    EXPECT_EQ(agent.Position(), Vec3(20, 2, 0));

    agent.Enable();
    EXPECT_FALSE(agent.Stopped);
    Wait(1s);
    // Enabling clears the stop, puts the agent back on the ground and forgets the old destination;
    // otherwise it would be on its way to z 50.
    EXPECT_THAT(agent.Position(), IsNear(Vec3(20, 0, 0)));
}

TEST_F(Agents, AFlyerKeepsItsAltitudeAndPassesOverWalkers) {
    NavAgent& walker = AddAgent({0, 0, 5});
    NavAgent& flyer = AddAgent({});
    flyer.BaseOffset = 15;
    flyer.SetDestination(walker.Position());
    Wait(1s);
    // The altitude is set before the restart and has to outlast it, while the destination is given
    // again.
    flyer.Self().Restart();
    flyer.SetDestination(walker.Position());
    Wait(3s);
    // The flyer ends exactly above the walker, which it could not do if the two kept apart as
    // agents on the ground do.
    EXPECT_THAT(flyer.Position(), IsNear(Vec3(0, 15, 5), 0.05f));
}

TEST_F(Agents, CarriesItsBodyAlongAndLetsItGoWhenSwitchedOff) {
    AddObject("Floor").Add<BoxCollider>(Bounds{{-60, -1, -60}, {60, 0, 60}});
    const struct {
        bool kinematic;
        float altitude;
    } cases[] = {{true, 0}, {false, 0}, {false, 15}};
    for (const auto& [kinematic, altitude] : cases) {
        SCOPED_TRACE(testing::Message() << kinematic << " " << altitude);
        NavAgent& agent = AddAgent({});
        agent.BaseOffset = altitude;
        agent.Self().Add<CapsuleCollider>(0.4f, 2.f, axis::Up);
        Rigidbody& body = agent.Self().Add<Rigidbody>().SetKinematic(kinematic).SetConstraints(Freeze::Tilt);
        agent.SetDestination({0, 0, 40});
        // A sideways kick of 10 m/s that must neither push the agent off its line nor remain in
        // the body's velocity.
        body.AddForce({10, 0, 0}, ForceMode::VelocityChange);
        Wait(13s);
        EXPECT_THAT(agent.Position(), IsNear(Vec3(0, altitude, 40), 0.05f));
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(0), 0.3f));

        agent.Disable();
        body.SetKinematic(false).AddForce({0, 10, 0}, ForceMode::VelocityChange);
        Wait(1s);
        // With the agent off, physics owns the body again. Thrown up at 10 m/s it rises about 10 -
        // 4.9 = 5.1 m in a second under ordinary gravity.
        EXPECT_NEAR(agent.Position().y, altitude + 5, 0.3f);
        // Clears the agent away, so that the next case starts from the same spot without a
        // neighbour to avoid.
        Destroy(agent.Self());
        Step();
    }
}

TEST_F(Agents, WalksItsTriggerOntoTheHero) {
    struct Range : Component {
        void OnTriggerEnter(Collider&) override { Get<NavAgent>()->Stopped = true; }
    };
    AddObject("Hero").SetPosition({0, 0, 20}).Add<SphereCollider>(0.5f);
    NavAgent& agent = AddAgent({});
    agent.Self().Add<Rigidbody>().MakeKinematic();
    agent.Self().Add<SphereCollider>(8.f).MakeTrigger(layers::Zone);
    agent.Self().Add<Range>();
    agent.SetDestination({0, 0, 20});
    Wait(8s);
    // The spheres touch at z 20 - 0.5 - 8 = 11.5, and the tolerance leaves up to a metre beyond
    // that for noticing and braking.
    EXPECT_NEAR(agent.Position().z, 12, 0.5f);
}

TEST_F(Agents, CrossingAgentsGetPastEachOtherAndOneThatStands) {
    NavAgent& standing = AddAgent({});
    std::vector<NavAgent*> all{&standing};
    for (int yaw = 0; yaw < 360; yaw += 45) {
        all.push_back(&AddAgent(Euler(0, yaw, 0) * Vec3(0, 0, 10)));
        // Each walker heads for the opposite side of a 10 m ring, so all eight straight lines
        // cross where the standing agent is.
        all.back()->SetDestination(-all.back()->Position());
    }
    EXPECT_GT(ClosestDuring(10, all), 0.85f);
    // Skips the first agent, which was given no destination.
    for (NavAgent* agent : std::span(all).subspan(1)) EXPECT_TRUE(agent->HasArrived());
    EXPECT_THAT(standing.Position(), IsNear(Vec3(0)));
}

TEST_F(Agents, TwoThatMeetInAnAlleyDoNotBlockItForEver) {
    // Leaves an alley 2 m wide, from x -0.9 to 1.1 and z -10 to 10, with the agents starting
    // outside opposite ends.
    Block({{-60, 0, -10}, {-0.9f, 5, 10}});
    Block({{1.1f, 0, -10}, {60, 5, 10}});
    NavAgent& northward = AddAgent({0, 0, -15});
    NavAgent& southward = AddAgent({0, 0, 15});
    northward.SetDestination(southward.Position());
    // No step has run yet, so this still reads the other's starting place and the two simply swap
    // ends.
    southward.SetDestination(northward.Position());
    Wait(15s);
    EXPECT_THAT(northward.Position(), IsNear(Vec3(0, 0, 15), 0.1f));
    EXPECT_THAT(southward.Position(), IsNear(Vec3(0, 0, -15), 0.1f));
}

TEST_F(Agents, AMobGathersRoundTheHeroTheSameWayInEveryRun) {
    // Plays the whole scene from a fixed seed, including the random starting points, and returns
    // where the mob ends up.
    const auto run = [&] {
        Restart({.seed = 7});
        LayGround();
        Block(Tower);
        Object& hero = AddObject("Hero").SetPosition({0, 0, 20});
        std::vector<NavAgent*> mob;
        for (int i = 0; i < 30; ++i) {
            mob.push_back(&AddAgent(Navigation::RandomPoint({0, 0, -20}, 15).value()));
            Chase(*mob.back(), hero);
        }
        Wait(25s);
        EXPECT_GT(ClosestDuring(1, mob), 0.8f);
        std::vector<Vec3> places;
        for (NavAgent* agent : mob) places.push_back(agent->Position());
        EXPECT_THAT(places, testing::Each(IsNear(hero.Position(), 5)));
        return places;
    };
    // Positions are compared exactly, so even a small dependence on something that differs between
    // two runs makes this fail.
    EXPECT_EQ(run(), run());
}

}  // namespace

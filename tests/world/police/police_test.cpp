/*
 * Drives police cars up to the hero and checks when they stop, whom they let out and when they
 * leave, then watches a light bar go round. PoliceCarAI steers through the navigation agent until
 * the hero is in range, and then builds its crew through the PoliceMan callback, which the fixture
 * uses to count them. PoliceOut marks the moment after which the tests time what follows.
 */
#include "platform/navigation/nav_agent.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/enemies/police_car_health.h"
#include "world/enemy_fixture.h"
#include "world/police/police_car_ai.h"
#include "world/police/police_siren_lights.h"

namespace {

class Police : public EnemyTest {
protected:
    // A car 40 m off with a range of 8 m; `transformer` lets out a police robot instead of two policemen.
    Object& AddCar(bool transformer) {
        return AddEnemy({0, 0, 40}, 8, true, [this, transformer](Object& car) {
            // AddEnemy lifts an agent by the hero's height, but the car's origin is on the ground.
            car.Get<NavAgent>()->BaseOffset = 0;
            car.Get<NavAgent>()->Speed = 10;
            car.Add<PoliceCarHealth>().Health = 100;
            auto& ai = car.Add<PoliceCarAI>();
            ai.PoliceManSpot = car.AddChild("Left").SetLocalPosition({-2, 0, 0});
            ai.PoliceManSpotB = car.AddChild("Right").SetLocalPosition({2, 0, 0});
            ai.DualPolice = !transformer;
            ai.TransformerPolice = transformer;
            // Runs once for each figure let out. Agent and AI start switched off, so finding them
            // on later shows that the car switched them on.
            ai.PoliceMan = [this](Object& policeman) {
                ++released;
                policeman.Add<NavAgent>().SetEnabled(false);
                policeman.Add<EnemyAIPre>().SetEnabled(false);
            };
        });
    }

    int released = 0;
};

TEST_F(Police, ACarChasesStopsInRangeAndLetsOutTwoPolicemenOnce) {
    Object& car = AddCar(false);
    PoliceCarAI& ai = *car.Get<PoliceCarAI>();
    // The car has 32 of the 40 to cover before its range of 8 reaches the hero, a little over 3 s
    // at speed 10.
    FramesUntil([&] { return ai.PoliceOut; }, 600);
    ASSERT_TRUE(ai.PoliceOut) << "it drove up to the hero";
    EXPECT_FALSE(ai.AI->IsEnabled()) << "it stopped";
    EXPECT_EQ(released, 2);
    EXPECT_THAT(ai.PoliceManObjectB->Position(), IsNear(ai.PoliceManSpotB->Position()));
    // The hero is still in range all this time, so PoliceOut alone keeps more from coming out.
    Step(120);
    EXPECT_EQ(released, 2) << "no more until its reset";
}

TEST_F(Police, ACarWithItsPolicemenOutGivesUpBeyondAHundredMetres) {
    Object& car = AddCar(false);
    PoliceCarAI& ai = *car.Get<PoliceCarAI>();
    FramesUntil([&] { return ai.PoliceOut; }, 600);
    ASSERT_TRUE(ai.PoliceOut);
    // Points from the car to the hero, so the hero backs off in a straight line and the lengths
    // below are true distances. 99 is still near enough, 100.5 is not.
    const Vec3 away = Normalized(hero->Position() - car.Position());
    hero->SetPosition(car.Position() + away * 99.f);
    Step();
    EXPECT_TRUE(car.IsShown());
    hero->SetPosition(car.Position() + away * 100.5f);
    Step();
    EXPECT_FALSE(car.IsShown());
    EXPECT_FALSE(ai.PoliceOut) << "a car that comes back chases and lets out again";
    EXPECT_TRUE(ai.PoliceManObject->IsActive()) << "its policemen fight on";
}

TEST_F(Police, ATransformingCarLeavesItsRobotFightingHalfASecondAfterContact) {
    Object& car = AddCar(true);
    PoliceCarAI& ai = *car.Get<PoliceCarAI>();
    FramesUntil([&] { return ai.PoliceOut; }, 600);
    ASSERT_EQ(released, 1);
    EXPECT_TRUE(ai.PoliceManObject->Get<EnemyAIPre>()->IsEnabled());
    EXPECT_TRUE(ai.PoliceManObject->Get<NavAgent>()->IsEnabled());
    // Looks at .45 s and at .55 s, on either side of the half second.
    Wait(0.45s);
    EXPECT_TRUE(car.IsShown());
    Wait(0.1s);
    EXPECT_FALSE(car.IsShown());
    EXPECT_TRUE(ai.PoliceManObject->IsActive());
}

TEST_F(Police, TheLightBarShowsOneLightAtATimeInTurn) {
    // Built hidden and shown only when all four lights are listed, so the round starts at A with a
    // full list.
    Object& bar = AddHiddenObject("Bar");
    auto& lights = bar.Add<policeSirenLights>();
    for (const char* name : {"A", "B", "C", "D"}) lights.Lights.push_back(bar.AddChild(name));
    bar.Show();
    // Six turns for four lights, so the round has to wrap: turn 4 shows A again and turn 5 shows
    // B.
    for (int turn = 0; turn < 6; ++turn) {
        for (int light = 0; light < 4; ++light)
            EXPECT_EQ(lights.Lights[light]->IsShown(), light == turn % 4) << "turn " << turn;
        Wait(0.2s);
    }
}

}  // namespace

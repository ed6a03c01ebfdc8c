/*
 * Checks tweens that move objects, change a component's values or just wait. Gauge receives values
 * by field or by method and counts completions. Tests start tweens, let time pass and compare
 * positions at moments where linear easing gives a simple number. A tween's completion callback
 * runs once, after its last pass, and not at all if the tween is killed or loses its target.
 */
#include "platform/sequence/tweens.h"

#include "support/platform_test.h"

namespace {

struct Gauge : Component {
    float level = 0;
    int arrivals = 0;

    void Arrive() { ++arrivals; }
    void SetLevel(float value) { level = value; }
};

class Tweening : public PlatformTest {
protected:
    Object& thing = AddObject("Thing");
    Gauge& gauge = AddObject("Gauge").Add<Gauge>();
};

TEST_F(Tweening, StartsFromWhereItsDelayLeavesItAndLandsExactly) {
    const Vec3 goal{0.3f, 0, 0};
    const TweenHandle move = Tweens::Move(thing, goal, 0.5f).Delayed(1).With(Ease::Linear);
    move.Then(gauge, &Gauge::Arrive);
    Wait(0.5s);
    // Moved during the delay: the tween must take its start from here. At 1.25 s it is halfway
    // from 10.3 to 0.3, which is 5.3; a start taken at creation would give 0.15.
    thing.SetPosition({10.3f, 0, 0});
    Wait(0.75s);
    EXPECT_THAT(thing.Position(), IsNear(Vec3(5.3f, 0, 0)));
    EXPECT_EQ(gauge.arrivals, 0);

    Wait(0.25s);
    // Compared exactly, since the last frame must set the goal itself and not a rounded blend.
    EXPECT_EQ(thing.Position(), goal);
    EXPECT_FALSE(move.IsRunning());
    Wait(1s);
    EXPECT_EQ(gauge.arrivals, 1);
}

TEST_F(Tweening, OnlyRealTimeRunsInAPause) {
    Time::SetScale(0);
    Tweens::Move(thing, {1, 0, 0}, 0.2f);
    Tweens::To(gauge, &Gauge::level, 1, 0.2f).InRealTime();
    Tweens::Wait(gauge, 0.5f).InRealTime().Then(gauge, &Gauge::Arrive);
    Wait(0.5s);
    EXPECT_EQ(thing.Position(), Vec3(0));
    EXPECT_EQ(gauge.level, 1);
    EXPECT_EQ(gauge.arrivals, 1);
}

TEST_F(Tweening, RotatingTakesTheShortWayAndTurningTheWholeWay) {
    thing.SetWorldEuler({0, 350, 0});
    Tweens::Rotate(thing, Euler(0, 30, 0), 1).With(Ease::Linear);
    Wait(0.5s);
    // From 350 to 30 the short way is 40 degrees, and half of it leads past 0 to 10.
    EXPECT_NEAR(thing.WorldEuler().y, 10, 0.1f);
    Wait(0.5s);

    Tweens::Turn(thing, {0, 400, 0}, 1).With(Ease::Linear);
    Wait(0.5s);
    // Half of 400 degrees added to 30 makes 230; the short way would have stopped at 50.
    EXPECT_NEAR(thing.WorldEuler().y, 230, 0.1f);
}

TEST_F(Tweening, LoopsStartOverAndYoyosComeBack) {
    Tweens::Between(gauge, &Gauge::SetLevel, 0.f, 4.f, 1).With(Ease::Linear).Loop();
    // The count is of single passes, so 2 means up and back. The tween is over after 2 s, and its
    // callback comes once.
    Tweens::MoveLocalY(thing, 4, 1).With(Ease::Linear).Yoyo(2).Then(gauge, &Gauge::Arrive);
    Wait(1.25s);
    EXPECT_NEAR(gauge.level, 1, 0.01f);
    EXPECT_NEAR(thing.Position().y, 3, 0.01f);
    Wait(1.25s);
    EXPECT_NEAR(gauge.level, 2, 0.01f);
    EXPECT_EQ(thing.Position().y, 0);
    EXPECT_EQ(gauge.arrivals, 1);
}

TEST_F(Tweening, AKilledOrOrphanedTweenStopsWithoutCompleting) {
    Object& doomed = AddObject("Doomed");
    Tweens::Move(doomed, {1, 0, 0}, 1).Then(gauge, &Gauge::Arrive);
    Tweens::Move(thing, {1, 0, 0}, 1).Then(gauge, &Gauge::Arrive);
    const TweenHandle wait = Tweens::Wait(gauge, 1).Then(gauge, &Gauge::Arrive);
    // Has the same target as the wait below. Killing the wait by its handle must leave this one
    // running, so the level still reaches 1.
    Tweens::To(gauge, &Gauge::level, 1, 1);
    Wait(0.5s);
    const Vec3 reached = thing.Position();
    Destroy(doomed);
    // Kills by target and leaves the object where the tween had brought it.
    Tweens::Kill(thing);
    wait.Kill();
    Wait(1s);
    EXPECT_EQ(thing.Position(), reached);
    EXPECT_EQ(gauge.arrivals, 0);
    EXPECT_EQ(gauge.level, 1);
}

TEST_F(Tweening, CallBacksMayStartTweensAndAFaultyOneIsDropped) {
    Tweens::Wait(gauge, 0).Then(gauge, [&] {
        // Started from within a callback, these must neither disturb the tweens being run nor
        // finish in the same frame.
        for (int i = 0; i < 100; ++i) Tweens::Wait(gauge, 0).Then(gauge, &Gauge::Arrive);
    });
    const auto unwired = [](Gauge&, float) { Ref<Object>()->Hide(); };
    Tweens::Between(gauge, unwired, 0.f, 1.f, 1);
    Step();
    EXPECT_EQ(gauge.arrivals, 0);
    Step(2);
    EXPECT_EQ(gauge.arrivals, 100);
    // One error over three frames shows the faulty tween was dropped after its first call.
    ExpectOneError("Gauge");
}

}  // namespace

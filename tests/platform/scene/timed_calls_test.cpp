/*
 * Checks calls scheduled by delay and the pace of physics steps. Caller's methods append letters
 * to a string, whose order and length show which calls ran. The string is shared, so it can still
 * be read once the component is destroyed.
 */
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

class Caller : public Component {
public:
    void A() { *heard += 'A'; }
    void B() { *heard += 'B'; }
    void CancelB() { CancelCall(&Caller::B); }
    // Schedules itself from within its own call; a delay of 0 must mean the next frame, or this
    // would never end.
    void Again() {
        A();
        CallAfter(0, &Caller::Again);
    }

    std::shared_ptr<std::string> heard = std::make_shared<std::string>();
};

class TimedCalls : public PlatformTest {
protected:
    Caller& caller = AddObject("Caller").Add<Caller>();
    std::shared_ptr<std::string> heard = caller.heard;
};

TEST_F(TimedCalls, TheyStandStillAtTimeScaleZeroAndThenRunInTheOrderScheduled) {
    caller.CallAfter(1, &Caller::B);
    caller.CallAfter(1, &Caller::A);
    // Stops one frame short of the second, so any time leaking through the pause would set the
    // calls off.
    Step(59);
    Time::SetScale(0);
    Wait(10s);
    EXPECT_EQ(*heard, "");
    Time::SetScale(1);
    Step();
    EXPECT_EQ(*heard, "BA");
}

TEST_F(TimedCalls, TheyOutliveHidingAndDieWithTheirComponent) {
    // Runs at 1, 3 and 5 s. The fourth call would come at 7 s, but the object is destroyed at 6.
    caller.CallRepeating(1, 2, &Caller::A);
    caller.Disable();
    caller.Hide();
    Wait(5s);
    EXPECT_EQ(*heard, "AAA");
    DestroyAfter(caller.Self(), 1);
    Wait(5s);
    EXPECT_EQ(*heard, "AAA");
}

TEST_F(TimedCalls, ACallCanCancelOneThatIsDueInTheSameFrame) {
    caller.CallAfter(1, &Caller::CancelB);
    caller.CallAfter(1, &Caller::B);
    caller.CallAfter(1, &Caller::A);
    // Cancelling goes by method, so this later call is dropped along with the one due now.
    caller.CallAfter(2, &Caller::B);
    Wait(1s);
    EXPECT_EQ(*heard, "A");
    EXPECT_FALSE(caller.IsCallPending(&Caller::B));
}

TEST_F(TimedCalls, OneThatSchedulesItselfRunsOnceAFrame) {
    caller.CallAfter(0, &Caller::Again);
    Step(3);
    EXPECT_EQ(*heard, "AAA");
}

using Clock = PlatformTest;

TEST_F(Clock, PhysicsStepsFiftyTimesASecondFiveAFrameAtMostAndNeverInAPause) {
    int steps = 0;
    float frameTime = -1;
    Probe& probe = AddObject("Probe").Add<Probe>();
    // Counts a step only if its delta is 0.02, which has to hold at time scale 3 as well.
    probe.onPhysicsStep = [&] { steps += Time::Delta() == 0.02f; };
    probe.onUpdate = [&] { frameTime = Time::Delta(); };

    Wait(100s);
    EXPECT_EQ(std::exchange(steps, 0), 5000);
    Time::SetScale(3);
    // Four frames of 21 game seconds would need 4200 steps; the limit of five a frame leaves 20.
    for (int i = 0; i < 4; ++i) runtime->RunFrame(7);
    EXPECT_EQ(std::exchange(steps, 0), 20);
    Time::SetScale(0);
    Wait(1s);
    EXPECT_EQ(steps, 0);
    // Updates go on in the pause, and they see a delta of zero.
    EXPECT_EQ(frameTime, 0);
}

}  // namespace

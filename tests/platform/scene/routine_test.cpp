/*
 * Checks when coroutine routines resume, and what ends them. Actor supplies the routines, which
 * record their progress in its diary or frame counter. The fixture builds the actor, and the tests
 * start routines on it, run frames and compare what was recorded. A routine runs at once up to its
 * first wait, and a nested one hands control back to its caller when it finishes.
 */
#include "support/platform_test.h"
#include "support/probe.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actor : public Component {
public:
    // Parameters are taken by value because they must live on in the coroutine across the wait.
    Routine Note(RoutineWait wait, std::string what) {
        co_await wait;
        diary.push_back(what);
    }

    Routine CountFrames() {
        for (;;) {
            ++frames;
            co_await NextFrame();
        }
    }

    // The first wait delays the deed by a frame, so a caller can store the routine's id before the
    // deed uses it.
    Routine DoThenWait(std::function<void()> deed) {
        co_await NextFrame();
        deed();
        diary.push_back("after the deed");
        co_await NextFrame();
        diary.push_back("after the wait");
    }

    Routine Nest(std::function<void()> deed) {
        co_await DoThenWait(deed);
        diary.push_back("outer");
    }

    // The parameter is unused but lives as long as the coroutine does, so its use count tells when
    // that is freed.
    Routine Hold(std::shared_ptr<int> /*held*/) { co_await Seconds(100); }

    Diary diary;
    int frames = 0;
};

class Routines : public PlatformTest {
protected:
    Actor& actor = AddObject("Actor").Add<Actor>();
};

TEST_F(Routines, EachWaitEndsAtItsPlaceInTheFrame) {
    Probe& probe = AddObject("Probe").Add<Probe>("probe", actor.diary);
    probe.onStart = [&] {
        actor.diary.clear();
        // Started in an order unlike the one expected below: the kind of wait decides, not the
        // order of starting. "next frame" comes after the second frame's update and before its
        // late update.
        actor.StartRoutine(actor.Note(EndOfFrame(), "end of frame"));
        actor.StartRoutine(actor.Note(NextFrame(), "next frame"));
        actor.StartRoutine(actor.Note(NextPhysicsStep(), "physics step"));
    };
    runtime->RunFrame(0.02);
    Destroy(probe);
    runtime->RunFrame(0.02);
    EXPECT_THAT(actor.diary, ElementsAre("probe physics", "physics step", "probe update", "probe late",
                                         "end of frame", "probe physics", "probe update", "next frame",
                                         "probe late", "probe disable", "probe destroy"));
}

TEST_F(Routines, APauseHoldsGameSecondsOnly) {
    actor.StartRoutine(actor.Note(Seconds(1), "game"));
    actor.StartRoutine(actor.Note(RealSeconds(1), "real"));
    actor.StartRoutine(actor.CountFrames());
    Time::SetScale(0);
    Step(59);
    EXPECT_THAT(actor.diary, IsEmpty());
    Step();
    EXPECT_THAT(actor.diary, ElementsAre("real"));
    // One count at the start and one in each of the 60 frames, paused or not.
    EXPECT_EQ(actor.frames, 61);

    Time::SetScale(2);
    // At double speed 30 frames make the one game second.
    Step(30);
    EXPECT_THAT(actor.diary, ElementsAre("real", "game"));
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWait) {
    RoutineId id{};
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"hides its object", [&] { actor.Hide(); }},
        {"restarts its object", [&] { actor.Self().Restart(); }},
        {"stops itself", [&] { actor.StopRoutine(id); }},
        {"stops all", [&] { actor.StopRoutines(); }},
    };
    for (const auto& [name, ending] : endings) {
        actor.diary.clear();
        id = actor.StartRoutine(actor.Nest(ending));
        Step();
        // Shows the object again after the first ending hid it; the ended routine must not pick up
        // where it left off.
        actor.Show();
        Step(3);
        // The code after the deed still runs up to the next wait, but neither the rest nor the
        // outer routine follows.
        EXPECT_THAT(actor.diary, ElementsAre("after the deed")) << name;
        EXPECT_FALSE(actor.IsRoutineRunning(id)) << name;
    }
}

TEST_F(Routines, TheyOutliveDisablingButNotTheirComponent) {
    const auto held = std::make_shared<int>();
    actor.StartRoutine(actor.Hold(held));
    actor.StartRoutine(actor.Nest([] {}));
    actor.Disable();
    Step(2);
    EXPECT_THAT(actor.diary, ElementsAre("after the deed", "after the wait", "outer"));
    // One count is the test's own, the other the waiting routine's.
    EXPECT_EQ(held.use_count(), 2);

    Destroy(actor);
    Step(2);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, AFaultEndsTheWholeChainAndIsLogged) {
    actor.StartRoutine(actor.Nest([] { Ref<Object>()->Show(); }));
    Step(3);
    ExpectOneError("Actor on Actor: used an empty Ref");
    EXPECT_THAT(actor.diary, IsEmpty());

    actor.Hide();
    actor.StartRoutine(actor.CountFrames());
    ExpectOneError("while inactive");
    // Zero, since a refused routine does not run even up to its first wait.
    EXPECT_EQ(actor.frames, 0);
}

}  // namespace

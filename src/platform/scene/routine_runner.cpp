/*
 * Drives coroutines from inside the frame. `Start` runs a routine to its first wait, where
 * `RoutineWait::await_suspend` records in the current entry what it waits for. Later passes go
 * through the entries and resume those that are due. `Runner::current` ties the two halves
 * together, as a wait has no other way to find its entry. Stopped and finished entries are only
 * marked, and leave the list at the end of a pass.
 */
#include "platform/scene/routine_runner.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/guarded.h"
#include "platform/base/per_run.h"
#include "platform/base/time.h"
#include "platform/scene/component.h"

namespace {

using Kind = RoutineWait::Kind;

// Stopping only marks it: a routine may be stopping itself, and its frame must last until it has suspended.
struct Started {
    RoutineId id;
    const Component* owner;
    Routine routine;
    std::coroutine_handle<> waiter;  // the innermost awaited routine
    Kind kind = Kind::GameTime;
    double due = 0;
    int64_t waitedInFrame = 0;
    uint64_t waitedInPass = 0;
    bool ended = false;
};

struct Runner {
    // Boxed, so that a `Started&` stays good when a running routine starts another and the vector
    // grows.
    std::vector<std::unique_ptr<Started>> routines;
    Started* current = nullptr;
    uint64_t lastId = 0;
    uint64_t pass = 0;
};

Time::Base BaseOf(Kind kind) { return kind == Kind::RealTime ? Time::Base::Real : Time::Base::Game; }

// Routines nest: one may start another while it runs, so the outer entry is put back as current
// afterwards.
void Resume(Started& started) {
    Runner& runner = PerRun<Runner>();
    Started* outer = std::exchange(runner.current, &started);
    started.waiter.resume();
    runner.current = outer;

    // This asks the outermost routine. An awaited one that ends passes control to its caller
    // within the same `resume`.
    if (!started.routine.Coroutine().done()) return;
    started.ended = true;
    // Rethrows what the routine threw, here within `Guarded` and under its owner.
    Guarded(started.owner, [&] { started.routine.await_resume(); });
}

template <class Test>
void ResumeThose(Test isDue) {
    Runner& runner = PerRun<Runner>();
    // A routine started during this pass lands at the end of the list, where the loop still
    // reaches it. Its wait carries this pass's number, so it is left for the next one.
    ++runner.pass;
    for (size_t i = 0; i < runner.routines.size(); ++i) {
        Started& started = *runner.routines[i];
        if (!started.ended && started.waitedInPass != runner.pass && isDue(started)) Resume(started);
    }
    std::erase_if(runner.routines, [](const auto& started) { return started->ended; });
}

Started* Find(RoutineId id) {
    for (auto& started : PerRun<Runner>().routines) {
        if (started->id == id && !started->ended) return started.get();
    }
    return nullptr;
}

}  // namespace

void RoutineWait::await_suspend(std::coroutine_handle<> waiter) const {
    Runner& runner = PerRun<Runner>();
    Started& started = *runner.current;
    started.waiter = waiter;
    started.kind = kind;
    // Set for every kind, but read only for the timed ones.
    started.due = Time::Now(BaseOf(kind)) + seconds;
    started.waitedInFrame = Time::Frame();
    started.waitedInPass = runner.pass;
}

namespace routine_runner {

RoutineId Start(Component& owner, Routine routine) {
    Runner& runner = PerRun<Runner>();
    // Counting begins at 1, since 0 is the default id that names none.
    const RoutineId id{++runner.lastId};
    const auto entry = routine.Coroutine();
    // The handle is taken before the move empties `routine`. It is the first waiter, as a routine
    // suspends before its body begins.
    runner.routines.emplace_back(new Started{id, &owner, std::move(routine), entry});
    Resume(*runner.routines.back());
    return id;
}

void Stop(RoutineId id) {
    if (Started* started = Find(id)) started->ended = true;
}

void StopAll(const Component& owner) {
    for (auto& started : PerRun<Runner>().routines) {
        if (started->owner == &owner) started->ended = true;
    }
}

bool IsRunning(RoutineId id) { return Find(id) != nullptr; }

int RunningCount() {
    return static_cast<int>(std::ranges::count_if(PerRun<Runner>().routines,
                                                  [](const auto& started) { return !started->ended; }));
}

void ResumeTimed() {
    ResumeThose([](const Started& started) {
        const bool timed = started.kind == Kind::GameTime || started.kind == Kind::RealTime;
        // A wait of 0 seconds may be due at once; the frame check holds it back until the next
        // frame.
        return timed && started.waitedInFrame != Time::Frame() &&
               Time::Reached(started.due, BaseOf(started.kind));
    });
}

void ResumeAfterPhysicsStep() {
    ResumeThose([](const Started& started) { return started.kind == Kind::PhysicsStep; });
}

void ResumeAtEndOfFrame() {
    ResumeThose([](const Started& started) { return started.kind == Kind::EndOfFrame; });
}

}  // namespace routine_runner

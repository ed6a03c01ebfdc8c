/*
 * Counts the current entry down each frame, then steps to the next, wrapping at the end, plays it
 * from its beginning and starts a routine that raises its action later.
 */
#include "core/utilities/animation_manager.h"

#include "platform/animation/animator.h"

void AnimationManager::OnStart() {
    if (!AnimationdataContainer.empty()) PlayCurrent();
}

void AnimationManager::OnUpdate() {
    time -= Time::Delta();
    if (time > Time::Tolerance || AnimationdataContainer.empty()) return;
    // Read before the index moves on. With times 2 and 5 and the default start, entry 0 plays 3 s,
    // entry 1 then 2 s, and entry 0 then 5 s.
    time = Current().time;
    index = (index + 1) % std::ssize(AnimationdataContainer);
    PlayCurrent();
    StartRoutine(RunAction(Current()));
}

void AnimationManager::OnDisable() {
    SetAllActive(ObjectsToEnable, true);
    SetAllActive(ObjectsToDisable, false);
}

// From its beginning, also where the entry before had the same state.
void AnimationManager::PlayCurrent() { animator->PlayFrom(Current().Animation, 0); }

// Takes the entry by value, so the wait does not depend on the list.
Routine AnimationManager::RunAction(Animationdata entry) {
    co_await Seconds(entry.EventTime);
    entry.Action.Raise();
}

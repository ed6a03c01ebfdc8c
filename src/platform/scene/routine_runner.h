// Keeps the started routines and resumes them. Components start and stop them; the runtime resumes.
#pragma once

#include "platform/scene/routine.h"

class Component;

namespace routine_runner {

RoutineId Start(Component& owner, Routine routine);
void Stop(RoutineId id);
void StopAll(const Component& owner);
bool IsRunning(RoutineId id);
// Of every owner.
int RunningCount();

// Each resumes in the order in which the routines were started.
void ResumeTimed();
void ResumeAfterPhysicsStep();
void ResumeAtEndOfFrame();

}  // namespace routine_runner

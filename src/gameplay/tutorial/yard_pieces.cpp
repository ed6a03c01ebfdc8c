// Two small pieces of the yard: a spawner of one practice object, and the clock of the look lesson.
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/base/time.h"
#include "platform/scene/spawn.h"

void TutorialObjectSpawner::OnEnable() {
    if (TutorialObject && TutorialSpawnerPoint) Copy(*TutorialObject, TutorialSpawnerPoint->Position());
}

void CameraPanningTutorial::OnUpdate() {
    if (donotRunUpdate || !pannned) return;
    t += Time::Delta();
    if (t >= timeAfterPanning) donotRunUpdate = true;
}

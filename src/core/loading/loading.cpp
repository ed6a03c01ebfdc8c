/*
 * A load begun at start or by a caller raises a flag, and from then on each frame copies the scene
 * system's progress onto the fill image.
 */
#include "core/loading/loading.h"

#include "core/loading/loading_bar.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
constexpr float SecondsPerPercent = 0.1f;
}

void Loading::InitiateLoading(int sceneIndex) {
    Scenes::LoadAsync(sceneIndex);
    IsLoading = true;
}

void Loading::OnStart() {
    if (LoadDefaultScene) InitiateLoading(DefaultSceneIndex);
}

void Loading::OnUpdate() {
    if (IsLoading) LoadingFiller->SetFillAmount(Scenes::LoadProgress());
}

Routine TextIncrease::Count() {
    // Takes 101 steps of 0.1 seconds, so the count lasts about 10 seconds whatever a load does.
    for (float percent = 0; percent <= 100; ++percent) {
        Get<Text>()->SetText(Percentage(percent));
        co_await Seconds(SecondsPerPercent);
    }
}

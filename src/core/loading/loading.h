// Two small pieces for a loader: a bar that follows a real load, and a percentage that only counts.
#pragma once

#include "platform/scene/component.h"

class Image;

class Loading : public Component {
public:
    int DefaultSceneIndex = 0;
    // Loads that scene when it starts.
    bool LoadDefaultScene = false;
    Ref<Image> LoadingFiller;
    bool IsLoading = false;

    void InitiateLoading(int sceneIndex);

private:
    void OnStart() override;
    void OnUpdate() override;
};

// Counts its own text up to "100%".
class TextIncrease : public Component {
private:
    void OnStart() override { StartRoutine(Count()); }
    Routine Count();
};

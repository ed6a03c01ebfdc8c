// The loader that goes by build index. The secret mode's pause menu uses it.
#pragma once

#include "platform/scene/component.h"

class Image;
class Text;

class SplashScript : public Component {
public:
    Ref<Text> percentLoadedText;
    Ref<Text> timepassStrings;
    Ref<Image> fillBar;
    // Counts as it is when this starts.
    int DefaultSceneIndex = 0;

private:
    void OnStart() override { StartRoutine(Load(DefaultSceneIndex)); }
    void OnUpdate() override;
    Routine Load(int sceneIndex);
};

// Enables a `SplashScript` after a while, which leaves its caller time to choose the scene.
class LoadingActivator : public Component {
public:
    Ref<SplashScript> m_splashScript;

private:
    void OnStart() override;
    void Activate();
};

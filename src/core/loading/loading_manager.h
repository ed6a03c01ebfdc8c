// The loading panel, through which scenes are changed: it fills its bar, then loads the next scene or closes.
// It follows game time, so a caller that has paused sets the time scale to 1 first.
//
//     loadingManager::In(*Loader).AimAt(GameScene::MainMenu);
//     Loader->Show();
#pragma once

#include "core/loading/game_scene.h"
#include "core/loading/loading_bar.h"

class loadingManager : public LoadingBar {
public:
    // The panel of a loader, which is its first child.
    static loadingManager& In(const Object& loader);

    bool IsNextScen = false;
    GameScene NextScen = GameScene::UserConsent;
    // Hidden with the panel when no scene follows.
    Ref<Object> NextPanal;

    // These three act only the first time that it shows.
    bool ishowLoadingInfo = false;
    Ref<Object> LoadingInfo;
    Ref<Text> LoadingText;
    std::string LoadingFireBaseEvent;

    void AimAt(GameScene scene);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine ShowTexts();

    bool isload = false;
};

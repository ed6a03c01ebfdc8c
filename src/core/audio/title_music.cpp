#include "core/audio/title_music.h"

#include "platform/scene/scenes.h"
#include "platform/scene/spawn.h"

void SplashBGM::OnCreate() {
    if (!Instance) {
        Instance = this;
        return;
    }
    Instance->Show();
    // Hidden at once, or it would be heard until the frame ends.
    Hide();
    Destroy(Self());
}

void SplashBGM::OnStart() { KeepAcrossScenes(Self()); }

void DisableSplashBGM::OnEnable() {
    if (SplashBGM::Instance) SplashBGM::Instance->Hide();
}

void MusiceDonotDestroy::OnCreate() { KeepAcrossScenes(Self()); }

void MusiceDonotDestroy::OnUpdate() {
    if (Scenes::CurrentIndex() >= whenDestroy) Destroy(Self());
}

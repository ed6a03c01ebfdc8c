/*
 * Keeps the title theme's object alive from scene to scene, and hides or destroys it when its time
 * is over.
 */
#include "core/audio/title_music.h"

#include "core/singletons/keep_first.h"
#include "platform/scene/scenes.h"

void SplashBGM::OnCreate() {
    // When an earlier theme already exists, that one is shown again, since a DisableSplashBGM may
    // have hidden it.
    if (!KeepFirst(Instance, *this)) Instance->Show();
}

void DisableSplashBGM::OnEnable() {
    if (SplashBGM::Instance) SplashBGM::Instance->Hide();
}

void MusiceDonotDestroy::OnCreate() { KeepAcrossScenes(Self()); }

void MusiceDonotDestroy::OnUpdate() {
    if (Scenes::CurrentIndex() >= whenDestroy) Destroy(Self());
}

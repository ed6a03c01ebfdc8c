// Pause and resume, and the two ways out of the city: restart and home. Both leave through the loader after a
// short cover, at time scale 1 so that the delay and the loader run. A failed screen on its way would stop
// time under the cover and leave the loader standing, so a way out takes its place.
#include "core/audio/sound_manager.h"
#include "core/flow/banner_rule.h"
#include "core/helpers/object_list.h"
#include "core/loading/loading_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"

namespace {

Ref<AudioSource> Music() {
    if (!SoundManager::Instance || !SoundManager::Instance->BGM) return {};
    return SoundManager::Instance->BGM->Get<AudioSource>();
}

void SwitchMusicOn() {
    if (SoundManager::Instance && SoundManager::Instance->BGM) SoundManager::Instance->BGM->Show();
}

void LoadThroughLoader(Object& loader, GameScene scene) {
    loader.Show();
    loadingManager::In(loader).AimAt(scene);
}

}  // namespace

void GameManager::Pause() {
    if (TrafficSystem && TrafficSystem->IsShown()) TrafficSystem->Hide();
    CallTimerStop = true;
    if (Ref<AudioSource> music = Music()) music->Stop();
    if (SoundManager::Instance) {
        if (SoundManager::Instance->AudioPlayer) SoundManager::Instance->AudioPlayer->Stop();
        SoundManager::Instance->Play_Button_clickSound();
    }
    SetAllActive({IndicatorCanvas, AllControls, MapCanvas, NavigationInterface}, false);
    SetAllActive({PauseScreen}, true);
    ApplyBannerRule();
    StartRoutine(PauseAdvert());
    Time::SetScale(0);
    DisconnectStickyInput();
}

// Real time, because the game is paused while it waits.
Routine GameManager::PauseAdvert() {
    co_await RealSeconds(PauseAdvertDelay);
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (adverts.IsInterstitialAvailable()) adverts.ShowInterstitial();
}

void GameManager::Resume() {
    SwitchMusicOn();
    CallTimerStop = false;
    SHowTrafic();
    SetAllActive({PauseScreen}, false);
    SetAllActive({IndicatorCanvas, AllControls, MapCanvas, NavigationInterface}, true);
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    adverts.HiderectBanner();
    adverts.ShowSmartBanner();
    if (Ref<AudioSource> music = Music()) music->Play();
    ResetCamera();
    Time::SetScale(1);
    DisconnectStickyInput();
}

void GameManager::Restart() {
    ApplyBannerRule();
    SwitchMusicOn();
    SHowTrafic();
    Time::SetScale(1);
    CallTimerStop = false;
    CancelCall(&GameManager::ActivateFailedScreen);
    SetAllActive({DumyLoading}, true);
    CallAfter(ExitDelay, &GameManager::RestartWithDelay);
}

void GameManager::Home() {
    ApplyBannerRule();
    Time::SetScale(1);
    CancelCall(&GameManager::ActivateFailedScreen);
    SetAllActive({DumyLoading}, true);
    CallAfter(ExitDelay, &GameManager::HomeWithDelay);
}

void GameManager::RestartWithDelay() {
    Time::SetScale(1);
    SetAllActive({DumyLoading}, false);
    LoadThroughLoader(*Loader, GameScene::GamePlayMain);
}

void GameManager::HomeWithDelay() {
    Time::SetScale(1);
    SetAllActive({DumyLoading}, false);
    LoadThroughLoader(*Loader, GameScene::MainMenu);
}

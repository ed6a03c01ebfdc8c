#include "gameplay/manager/game_manager.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/flow/global_timer.h"
#include "core/helpers/object_list.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/hud/game_ui.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/render/atmosphere.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

// A scene built without the lasting services (a test, a tool) plays on the record's defaults.
ServerGameData Remote() { return MorvaneDataManager::Instance ? RemoteData() : ServerGameData{}; }

void SetMusicVolume(float volume) {
    if (!SoundManager::Instance || !SoundManager::Instance->BGM) return;
    if (Ref<AudioSource> music = SoundManager::Instance->BGM->Get<AudioSource>()) music->Volume = volume;
}

}  // namespace

void GameManager::OnCreate() {
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowSmartBanner();
    Instance = this;
    Time::SetScale(1);
    const ServerGameData remote = Remote();
    CallScreenTimeFirstTime = static_cast<float>(remote.firstCallTime);
    CallScreenTime = _CallScreenTimeDefault = static_cast<float>(remote.SecondCallTime);
    InitialiseGameValues();
    CallAfter(RotateAtStartDelay, &GameManager::Rotateplz);
    Settings::SetInt(keys::TutorialSceneDone, 1);
}

void GameManager::InitialiseGameValues() {
    // The record promises at least one hit point; a missing record must not make the bar's unit infinite.
    const int fullHealth = std::max(Remote().PlayerHealth, 1);
    Health = fullHealth;
    Energy = MaximumEnergy;
    EnergyUnit = 1.f / MaximumEnergy;
    HealthUnit = 1.f / static_cast<float>(fullHealth);
    UpdateEconmyText();
}

void GameManager::OnStart() {
    const ServerGameData remote = Remote();
    if (Settings::GetInt(keys::ShopGuideDone) != 0 && remote.Traffic_OnOFF == 1 && TrafficSystem)
        TrafficSystem->SetActive(HasMemoryForTraffic());
    if (remote.GP_InteractAble_obj_OnOff == 1) {
        StartWithTour();
    } else {
        StartWithoutTour();
    }
    FbAnalytics::Instance().LogEvent("Gameplay_LirraRobot");
    ActivateGun(GunAtStart);
    // Directly, without a change of form: the robot is what the scene is built showing.
    if (TransformationAnimationManager::Instance)
        TransformationAnimationManager::Instance->CurrentAcivePlayer = Players::Robot;
    Audio::SetVolume(1);
}

// The canvases stay as the scene has them. On the first visit the tour of the city's machines will take
// them over, once there are machines to show.
void GameManager::StartWithTour() { SetMusicVolume(TourMusicVolume); }

void GameManager::StartWithoutTour() {
    SetMusicVolume(1);
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(true);
    SetAllActive({StartScreen}, false);
    SetAllActive({MasterUserInterface, MapCanvas}, true);
    if (MapUI && MapUI->mapUI.MapQuest) MapUI->mapUI.MapQuest->Show();
}

void GameManager::OnUpdate() {
    CountHurtScreenDown();
    CountSkipDown();
}

void GameManager::CountHurtScreenDown() {
    if (!HurtScreen || !HurtScreen->IsActive()) return;
    if (--HurtScreenTimer <= 0) HurtScreen->Hide();
}

void GameManager::Rotateplz() {
    if (plzRotate) RotateTowardEnemies(*plzRotate);
}

void GameManager::ChangeSky_fun() { Atmosphere::Current().Sky = SkyboxMaterial; }

void GameManager::ShowSmartBannerInTutorial() { AdsManagerWrapper::Instance->ShowSmartBanner(); }

void GameManager::CalculateGameTime() {
    AnalyticsTime -= Time::RealDelta();
    if (AnalyticsTime > 0) return;
    AnalyticsTime = AnalyticsPeriod;
    ++CurrentAnalyticMinutes;
    FbAnalytics::Instance().LogEvent("CurrentGamePlayTime" + std::to_string(CurrentAnalyticMinutes));
}

int GameManager::GetIndexOfLowestValue(const std::vector<float>& arr) {
    constexpr float FarEnough = 10000;
    constexpr int NoneNear = 100000;
    float smallest = FarEnough;
    int index = NoneNear;
    for (int i = 0; i < static_cast<int>(arr.size()); ++i) {
        if (arr[i] >= smallest) continue;
        smallest = arr[i];
        index = i;
        Log::Debug("Smallest Distance is {}", smallest);
        Log::Debug("SCurrent_smallest_Distnace_index {}", index);
    }
    return index;
}

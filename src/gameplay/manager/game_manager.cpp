#include "gameplay/manager/game_manager.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/flow/global_timer.h"
#include "core/helpers/object_list.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/guides/shop_tutorial_gun_buy.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/quest_scene.h"
#include "gameplay/navigation/map_path_creator.h"
#include "gameplay/quests/quest_data.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/find.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

// A scene built without the lasting services (a test, a tool) plays on the record's defaults.
ServerGameData Remote() { return MorvaneDataManager::Instance ? RemoteData() : ServerGameData{}; }

}  // namespace

void GameManager::OnCreate() {
    if (AdsManagerWrapper::Instance) AdsManagerWrapper::Instance->ShowSmartBanner();
    Instance = this;
    shopTutorialGunBuy = FindComponent<ShopTutorialGunBuy>();
    Time::SetScale(1);
    LoadCallTimes();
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
    LoadQuestList();
}

void GameManager::LoadCallTimes() {
    const ServerGameData remote = Remote();
    CallScreenTimeFirstTime = static_cast<float>(remote.firstCallTime);
    CallScreenTime = _CallScreenTimeDefault = static_cast<float>(remote.SecondCallTime);
}

// A stored index past the list starts the story again; the stored value is put right when a quest ends.
void GameManager::LoadQuestList() {
    CurrentQuest = testQuest ? testCurrentLevel : Settings::GetInt(keys::CurrentQuest);
    const int count = QuestDataHolder ? static_cast<int>(QuestDataHolder->QuestDataContainer.size()) : 0;
    if (CurrentQuest >= count || CurrentQuest < 0) CurrentQuest = 0;
    CurrentQuestData = CurrentQuest < count ? QuestDataHolder->QuestDataContainer[CurrentQuest] : nullptr;
    TotalNumberOfQuests = count;
    FbAnalytics::Instance().LogEvent("Comming_Quest_no" + std::to_string(CurrentQuest + 1));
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
    // A board left in the middle of its guide would start a mission that nobody chose, and the story would
    // come back from it to the first quest.
    if (BoardGuideLeftUnfinished()) CallAfter(BoardGuideAgainDelay, &GameManager::MapQuest_tutorial_Start);
}

// On the first visit the play screens give way to the tour of the city's machines; on later visits they keep
// the scene's state.
void GameManager::StartWithTour() {
    quest_scene::SetMusicVolume(TourMusicVolume);
    if (Settings::GetInt(keys::GamePlayFirstRun) != 0) {
        // The choice of mode hid the secret mode's countdown on the way here; a first visit's tour shows it
        // again at its end.
        if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(true);
        // A first visit left during the agent's call: the call, and with it the gift, comes again, as it does
        // on the way without the tour.
        if (Settings::GetInt(keys::ShopGuideDone) != 1) ActivateMasterUI();
        return;
    }
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(false);
    SetAllActive({MasterUserInterface, MapCanvas}, false);
    // Off and on, so that its intro plays from the start.
    SetAllActive({StartScreen}, false);
    SetAllActive({StartScreen}, true);
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(false);
    CallAfter(TourDelay, &GameManager::ActivateInteractableTutorial);
}

void GameManager::StartWithoutTour() {
    quest_scene::SetMusicVolume(1);
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(true);
    SkipInteractableTutorial();
    SetAllActive({StartScreen}, false);
    SetAllActive({MasterUserInterface, MapCanvas}, true);
    if (MapUI && MapUI->mapUI.MapQuest) MapUI->mapUI.MapQuest->Show();
}

void GameManager::OnUpdate() {
    CountHurtScreenDown();
    CheckCallFirstTime();
    CheckCallTime();
    FollowRouteTarget();
    PointFlyingArrows();
    CountSkipDown();
}

void GameManager::CountHurtScreenDown() {
    if (!HurtScreen || !HurtScreen->IsActive()) return;
    if (--HurtScreenTimer <= 0) HurtScreen->Hide();
}

void GameManager::FollowRouteTarget() {
    if (MapNavigationActive && MapTarget && MapTarget->endTransform)
        MapTarget->SetTarget(*MapTarget->endTransform);
}

// The flying forms see no road, so an arrow points them along the route to its end.
void GameManager::PointFlyingArrows() {
    if (!OnQuest || !TransformationAnimationManager::Instance || !MapTarget || !MapTarget->endTransform)
        return;
    const Players form = TransformationAnimationManager::Instance->CurrentAcivePlayer;
    const Ref<Object> arrow = form == Players::Eagel    ? DirectionArrow
                              : form == Players::Dragon ? DragonDirectionArrow
                                                        : nullptr;
    if (!arrow) return;
    arrow->Show();
    arrow->LookAt(MapTarget->endTransform->Position());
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

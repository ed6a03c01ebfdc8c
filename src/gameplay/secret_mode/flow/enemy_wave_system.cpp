// The waves, the end of the level and the way back to the city.
#include "gameplay/secret_mode/flow/enemy_wave_system.h"

#include <algorithm>

#include "core/analytics/fb_analytics.h"
#include "core/flow/global_timer.h"
#include "core/loading/loading_manager.h"
#include "core/settings/keys.h"
#include "core/tags.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/secret_mode/camera/street_camera.h"
#include "gameplay/secret_mode/enemies/enemy_actions.h"
#include "gameplay/secret_mode/enemies/enemy_manager.h"
#include "gameplay/secret_mode/flow/hand_pointer.h"
#include "gameplay/secret_mode/flow/secret_mode_controller.h"
#include "gameplay/secret_mode/flow/street_banners.h"
#include "gameplay/secret_mode/flow/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"

namespace secret_mode {

namespace {

constexpr float TacticsDelay = .1f;
constexpr float AfterLastHit = .5f;
constexpr float CompletePopUpSeconds = 3;
// Real time: an interstitial may be up.
constexpr float AfterInterstitial = .2f;
// The agent's cut scene of the story's quest counts as seen.
constexpr int CutSceneSeen = 2;

void Analytics(const std::string& name) { FbAnalytics::Instance().LogEvent(name); }

}  // namespace

// A unit that is gone already, as one that fell out of the street is, counts as removed too.
void EnemyWave::RemoveEnemyFromWave(const Object& enemy) {
    std::erase_if(EnemyList, [&](const Ref<Object>& listed) { return !listed || listed.Ptr() == &enemy; });
}

void EnemyWaveSystem::OnCreate() {
    // Set even when the component is disabled, so the enemy manager still reads MaxAttackers from
    // it.
    Instance = *this;
    if (!IsEnabled()) return;
    for (EnemyWave& wave : EnemyWaves) {
        // Empty entries go first, because the next line uses each one without a check.
        std::erase_if(wave.EnemyList, [](const Ref<Object>& enemy) { return !enemy; });
        for (const Ref<Object>& enemy : wave.EnemyList) enemy->Hide();
    }
}

// The event is shared by all enemies, so the system listens only while enabled; OnDisable must
// undo exactly this.
void EnemyWaveSystem::OnEnable() { EnemyActions::OnUnitDestroy.Add(*this, &EnemyWaveSystem::onUnitDestroy); }

void EnemyWaveSystem::OnDisable() {
    EnemyActions::OnUnitDestroy.Remove(*this, &EnemyWaveSystem::onUnitDestroy);
}

void EnemyWaveSystem::OnStart() {
    currentWave = 0;
    // The order matters: this call turns the hand pointer on and StartNewWave turns it off again.
    // The other way round, the hand would show during the first wave.
    UpdateAreaColliders();
    StartNewWave();
}

// Works on two areas, the one just cleared and the current one. With currentWave at 1, area 0
// becomes the trigger that starts the next wave, and area 1 is shown and given to the camera. At 0
// there is no cleared area; past the last wave the camera is given none.
void EnemyWaveSystem::UpdateAreaColliders() {
    const int count = static_cast<int>(EnemyWaves.size());
    if (currentWave - 1 >= 0 && currentWave - 1 < count) {
        if (const Ref<BoxCollider> cleared = EnemyWaves[currentWave - 1].AreaCollider) {
            cleared->Enable();
            cleared->MakeTrigger();
            // GetOrAdd keeps a repeated call from adding a second trigger, which would start the
            // wave twice.
            cleared->Self().GetOrAdd<AreaColliderTrigger>().EnemyWaveSystem = *this;
        }
    }
    const Ref<BoxCollider> current = currentWave < count ? EnemyWaves[currentWave].AreaCollider : nullptr;
    if (current) current->Self().Show();
    if (const Ref<CameraFollow> camera = FindComponent<CameraFollow>()) camera->CurrentAreaCollider = current;
    if (const Ref<HandPointer> hand = FindComponent<HandPointer>()) hand->ActivateHandPointer();
}

// Shows the wave that currentWave already points to and does not advance it; onUnitDestroy did
// that when the wave before was cleared.
void EnemyWaveSystem::StartNewWave() {
    Analytics("currentWave" + std::to_string(currentWave));
    if (const Ref<HandPointer> hand = FindComponent<HandPointer>()) hand->DeActivateHandPointer();
    if (currentWave >= 0 && currentWave < static_cast<int>(EnemyWaves.size())) {
        for (const Ref<Object>& enemy : EnemyWaves[currentWave].EnemyList) {
            if (enemy) enemy->Show();
        }
    }
    // Enemies are listed with the manager once they have started, so tactics are dealt a little
    // after the wave is shown; dealt at once, they could miss the newcomers.
    CallAfter(TacticsDelay, &EnemyWaveSystem::SetEnemyTactics);
}

void EnemyWaveSystem::SetEnemyTactics() { EnemyManager::SetEnemyTactics(); }

bool EnemyWaveSystem::allWavesCompleted() const {
    // Also true when there are no waves at all.
    return std::ranges::all_of(EnemyWaves, &EnemyWave::waveComplete);
}

// Hides the enemies but leaves them in their lists, so no wave counts as complete through this.
void EnemyWaveSystem::DisableAllEnemies() {
    for (const EnemyWave& wave : EnemyWaves) {
        for (const Ref<Object>& enemy : wave.EnemyList) {
            if (enemy) enemy->Hide();
        }
    }
}

// Only the running wave counts: a unit of another wave, or of none, changes no list.
void EnemyWaveSystem::onUnitDestroy(Object& unit) {
    if (currentWave < 0 || currentWave >= static_cast<int>(EnemyWaves.size())) return;
    EnemyWave& wave = EnemyWaves[currentWave];
    wave.RemoveEnemyFromWave(unit);
    if (!wave.waveComplete()) return;
    // With waves of two and one, the second loss empties wave 0 and moves the index to 1; that
    // wave then waits for the hero to walk into the cleared area. The third loss moves it to 2,
    // everything is empty and the level ends. Later losses stop at the range check above.
    ++currentWave;
    if (allWavesCompleted()) {
        StartRoutine(LevelComplete());
    } else {
        UpdateAreaColliders();
    }
}

Routine EnemyWaveSystem::LevelComplete() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CamSlowMotionDelay> slowMotion = camera ? camera->Self().Get<CamSlowMotionDelay>() : nullptr;
    if (activateSlowMotionOnLastHit && slowMotion) {
        slowMotion->StartSlowMotionDelay(effectDuration);
        co_await Seconds(effectDuration);
    }
    co_await Seconds(AfterLastHit);
    for (const Ref<Object>& player : FindAllWithTag(tags::Player)) Destroy(*player);
    // This way out skips the pop-up, the advert and the settings saved below.
    if (loadNewLevel) {
        if (!levelName.empty()) Scenes::Load(levelName);
        co_return;
    }
    // The timer is optional: without it the waits, the advert and the saved settings still follow.
    // Where there is one, its completePopUp1 must be set.
    const Ref<GlobalTimer> timer = GlobalTimer::Instance;
    if (UIManager::Instance) UIManager::Instance->DisableAllScreens();
    if (timer) {
        timer->OpacityTime(true);
        timer->completePopUp1->Show();
    }
    co_await Seconds(CompletePopUpSeconds);
    if (timer) timer->completePopUp1->Hide();
    if (const Ref<AdsManagerWrapper> adverts = AdsManagerWrapper::Instance) {
        if (adverts->IsInterstitialAvailable()) adverts->ShowInterstitial();
    }
    co_await RealSeconds(AfterInterstitial);
    // No wait follows this call, so the settings below are written in the same step, before the
    // routine gives way to the loading.
    LOAD_FUN();
    Settings::SetInt(keys::SecretModeUnlock, 1);
    // Unlocked for good: the countdown that would unlock it, still running when the street was reached from
    // the board, has nothing left to count.
    if (timer) timer->IsTimerStop = true;
    Settings::SetInt(keys::CutScenePlayed(Settings::GetInt(keys::CurrentQuest)), CutSceneSeen);
    Analytics("SM_END");
}

void EnemyWaveSystem::LOAD_FUN() {
    Settings::SetInt(keys::LeftSecretMode, 1);
    ApplyStreetBannerRule();
    if (const Ref<GlobalTimer> timer = GlobalTimer::Instance) {
        // Aimed before it is shown, so the loading screen knows its scene when it appears. Without
        // a timer no loading starts here.
        loadingManager::In(*timer->loadingScreen1).AimAt(GameScene::GamePlayMain);
        timer->loadingScreen1->Show();
        timer->pauseScreen->Hide();
    }
    Analytics("SM_TO_GP");
    if (ScrectModCutScenSys::Instance) Destroy(*ScrectModCutScenSys::Instance);
}

void AreaColliderTrigger::OnTriggerEnter(Collider& other) {
    // The tag may be on the collider that entered or on the body it belongs to, so a collider on a
    // child of the hero counts too.
    if (!other.HasTag(tags::Player) && !(other.Body() && other.Body()->HasTag(tags::Player))) return;
    if (EnemyWaveSystem) EnemyWaveSystem->StartNewWave();
    // The area's whole object goes, so it starts one wave only. The wave's reference to it is then
    // empty, which UpdateAreaColliders checks for.
    Destroy(Self());
}

}  // namespace secret_mode

/*
 * Plays the unlock cut scene and then walks the player through the guide. `Sequence` clears the
 * screen, waits out the scene and ends in `HandOver` and `BeginGuide`; `SkipPnterCutScene` stops
 * that routine and takes the same two calls, with `cutScenePlaying` letting just one of the two
 * paths through. From there each `Delay_fun` call starts one `GuideStep`, which shows its step and
 * ends, so the guide rests until the next call. `StepPressed` keeps steps from overlapping, and
 * `Finish` gives play back.
 */
#include "gameplay/guides/unlock_new_character.h"

#include "character/forms/transformation_animation_manager.h"
#include "core/analytics/fb_analytics.h"
#include "core/audio/sound_manager.h"
#include "core/flow/global_timer.h"
#include "core/helpers/object_list.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/guides/tutorial_mask.h"
#include "gameplay/hud/game_ui.h"
#include "gameplay/manager/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "world/spawning/enemies_spawn_script.h"

namespace {

void Log(const std::string& event) { FbAnalytics::Instance().LogEvent(event); }

GameManager* Manager() { return GameManager::Instance.Ptr(); }

void SetMusicVolume(float volume) {
    if (!SoundManager::Instance || !SoundManager::Instance->BGM) return;
    if (Ref<AudioSource> music = SoundManager::Instance->BGM->Get<AudioSource>()) music->Volume = volume;
}

void ShowTimerOverlay(bool shown) {
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(shown);
}

// Null when there is no `GameUI`; callers pass the result on to `SetAllActive` as it is.
Ref<Object> MiniMap() { return GameUI::Instance ? GameUI::Instance->panels.miniMap : nullptr; }

Ref<Object> HeroModel() {
    return TransformationAnimationManager::Instance ? TransformationAnimationManager::Active().PlayerModel
                                                    : nullptr;
}

// Without a data manager the answer is false, so `Finish` then treats the device as a normal one.
bool LowQuality() { return MorvaneDataManager::Instance && MorvaneDataManager::Instance->isLowQualityMobile; }

}  // namespace

void UnlockNewCharacter::OnCreate() {
    if (instanc) {
        Destroy(Self());
        return;
    }
    instanc = this;
    // The canvas is shown as soon as the guide begins, while `GuideStep` writes its texts only
    // after `timeforStep`; filling in step 0 here covers that gap.
    if (!newCharacterTutorial.empty()) {
        if (HeadingText) HeadingText->SetText(newCharacterTutorial[0].HeadingInfo);
        if (DescriptionText) DescriptionText->SetText(newCharacterTutorial[0].StepInfo);
    }
    if (Settings::GetInt(keys::UnlockedCharacter) == 1) ShowPantherButtons();
}

void UnlockNewCharacter::OnDestroy() {
    // A duplicate destroyed by `OnCreate` never set the flag, so it leaves the badge alone.
    if (cutScenePlaying) ShowTimerOverlay(true);
}

void UnlockNewCharacter::StartCortine() {
    // Set before the routine starts, so `InProgress()` already holds for whatever the routine
    // calls.
    inProgress = cutScenePlaying = true;
    Tut_Flow_Cortine = StartRoutine(Sequence());
}

Routine UnlockNewCharacter::Sequence() {
    if (GameManager* manager = Manager()) {
        manager->isDogsOn = false;
        manager->StopEnemyDogs();
        SetAllActive({manager->PopUpScreen}, false);
    }
    ShowTimerOverlay(false);
    if (KavrinShop::Instance) KavrinShop::Instance->UnlockPantherTutorial();
    if (Cutscene_unlockChar) {
        Object& copy = Spawn(Cutscene_unlockChar);
        copy.Show();
        // Kept so that `HandOver` can remove the copy whether the scene ran out or was skipped.
        temp_unlock_character_cutscen = copy;
    }
    // Stopped before the bots are hidden, and kept so through the guide until `Finish`.
    if (EnemiesSpawnScript::Instance) EnemiesSpawnScript::Instance->stopSpawning = true;
    // The bots themselves, not their holder, which the spawner keeps using.
    if (BotsContainer) {
        for (Object* bot : BotsContainer->Children()) bot->Hide();
    }
    if (GameManager* manager = Manager())
        SetAllActive({manager->AllControls, manager->PlayerInterface, manager->MapCanvas}, false);
    SetAllActive({MiniMap()}, false);
    Log("Panther_CS_Start");
    SetMusicVolume(0);
    // Whoever started the scene may show the overlay again in the same frame, as the advert break does.
    co_await NextFrame();
    ShowTimerOverlay(false);
    // Counted in game time, so the scene's end is held back while `Show_panther_panel` keeps the
    // scale at 0.
    co_await Seconds(Cutscen_Time);
    ShowTimerOverlay(true);
    SetMusicVolume(MusicAfter);
    Log("Panther_CS_Complete");
    Tut_Flow_Cortine = {};
    // Cleared before the handover: a skip reward that arrives later returns at once instead of
    // handing over and starting the guide a second time.
    cutScenePlaying = false;
    HandOver();
    BeginGuide();
}

// The hero is back in the street, with the form switcher in reach and the rest of the controls put away
// until the guide has shown the new form.
void UnlockNewCharacter::HandOver() {
    if (temp_unlock_character_cutscen) Destroy(*temp_unlock_character_cutscen);
    temp_unlock_character_cutscen = {};
    GameManager* manager = Manager();
    if (manager) {
        manager->isPanter_CutScen = false;
        // A countdown to the skip that has not run out would offer it over the guide.
        manager->TimerStart = false;
        manager->currentTime = 0;
        // The quest's banner waits behind the hidden screens for the rest of its time.
        SetAllActive({manager->timerTextBg, manager->Panterwatch_box, manager->PowerUpWindow}, false);
        SetAllActive({manager->UserInterface}, true);
        SetAllActive({manager->MapCanvas}, false);
        manager->PlayerCamera_OnOff(true);
    }
    SetAllActive({HeroModel()}, true);
    if (manager) {
        SetAllActive({manager->PlayerInterface, manager->ShopBtn}, true);
        // `GuideStep` brings `HudCanvas` back, together with the `AllControls` that `Sequence`
        // hid, once the first step is on screen.
        SetAllActive({manager->AllPlayerControls, manager->MapCanvas, manager->HudCanvas}, false);
    }
}

void UnlockNewCharacter::BeginGuide() {
    // With an empty step list, 0 already equals the number of steps, so this goes straight to the
    // guide's end after `FinishDelay`.
    Delay_fun(0);
    Log("Panther_Unlocked");
    OnTutorialObjectOnOFF(false);
    SetAllActive({TutorialCanvas}, true);
}

void UnlockNewCharacter::SkipWithReward_panter() {
    // Undoes the pause from `Show_panther_panel`. The skip itself waits for the callback; with no
    // adverts manager the box just closes and the scene plays on.
    Time::SetScale(1);
    if (GameManager* manager = Manager()) {
        manager->isPanter_CutScen = false;
        SetAllActive({manager->Panterwatch_box}, false);
    }
    if (AdsManagerWrapper::Instance)
        AdsManagerWrapper::Instance->ItemPickAdsCheck({*this, &UnlockNewCharacter::SkipPnterCutScene});
}

// Only while the cut scene plays: a second press, or an advert's late reward, finds it gone.
void UnlockNewCharacter::SkipPnterCutScene() {
    if (!cutScenePlaying) return;
    cutScenePlaying = false;
    ShowTimerOverlay(true);
    // Left running, `Sequence` would wake after its wait and hand over again. The badge and the
    // music are restored in this method because the stopped routine no longer reaches those lines.
    StopRoutine(Tut_Flow_Cortine);
    Tut_Flow_Cortine = {};
    if (GameManager* manager = Manager()) manager->isPanter_CutScen = false;
    Cutscen_Time = 0;
    HandOver();
    SetMusicVolume(MusicAfter);
    BeginGuide();
}

void UnlockNewCharacter::Show_panther_panel() {
    if (GameManager* manager = Manager()) SetAllActive({manager->Panterwatch_box}, true);
    // `funfortime_scale` or `SkipWithReward_panter` has to follow: the waits of the scene and of
    // the guide run in game time and stand still until the scale is 1 again.
    Time::SetScale(0);
}

void UnlockNewCharacter::funfortime_scale() { Time::SetScale(1); }

void UnlockNewCharacter::Delay_fun(int a) {
    // Done ahead of the `StepPressed` test, so even a dropped request calms the dogs and hides the
    // skip buttons.
    if (GameManager* manager = Manager()) {
        manager->isDogsOn = false;
        manager->StopEnemyDogs();
        SetAllActive({manager->skipPanterCusenBtn_withoutad, manager->skipPanterCusenBtn_withad,
                      manager->skipPanterCutsenBtn},
                     false);
    }
    if (StepPressed) return;
    StepPressed = true;
    StartRoutine(GuideStep(a));
}

Routine UnlockNewCharacter::GuideStep(int n) {
    GameManager* manager = Manager();
    if (manager) SetAllActive({manager->PopUpScreen}, false);
    if (TutorialMaskScript::instance) SetAllActive({TutorialMaskScript::instance->maskingUIParent}, false);
    OnTutorialObjectOnOFF(false);
    // With three steps, 0 to 2 show a step and 3 ends the guide; `at` below throws for any other
    // number.
    if (n == static_cast<int>(newCharacterTutorial.size())) {
        if (manager) SetAllActive({manager->PowerUpWindow}, false);
        // `StepPressed` stays set through this wait, so further presses cannot start a second
        // ending.
        co_await Seconds(FinishDelay);
        Finish();
        StepPressed = false;
        co_return;
    }
    if (manager) SetAllActive({manager->MapCanvas}, false);
    // This reference is held across the wait, so `newCharacterTutorial` must not be resized or
    // replaced while a step is pending.
    const NewCharacterTutorial& step = newCharacterTutorial.at(n);
    co_await Seconds(step.timeforStep);
    if (HeadingText) HeadingText->SetText(step.HeadingInfo);
    if (DescriptionText) DescriptionText->SetText(step.StepInfo);
    // Hiding all steps comes first, so an object listed by both the old and the new step ends up
    // shown.
    HideEveryStep();
    SetAllActive(step.Tut_Steps, true);
    if (SoundManager::Instance && SoundManager::Instance->ShopTutorialSounds && step.StepSounds) {
        if (Ref<AudioSource> voice = SoundManager::Instance->ShopTutorialSounds->Get<AudioSource>())
            voice->Play(step.StepSounds);
    }
    CallAfter(MaskDelay, &UnlockNewCharacter::ShowBlackMask);
    // Fetched again because the manager may have changed during the wait.
    if ((manager = Manager())) SetAllActive({manager->AllControls, manager->HudCanvas}, true);
    Log("Panther_" + step.FireBaseEventName);
    // Only now is the next step's request accepted; a press during `timeforStep` was dropped.
    StepPressed = false;
}

// Play comes back: the map, the spawner and the call timer, and the panther's place in the fan.
void UnlockNewCharacter::Finish() {
    SetAllActive({MiniMap()}, true);
    if (SoundManager::Instance) SoundManager::Instance->_NextQuestComingSound();
    SetAllActive({TutorialCanvas}, false);
    HideEveryStep();
    if (EnemiesSpawnScript* spawner = EnemiesSpawnScript::Instance.Ptr()) {
        spawner->stopSpawning = false;
        OnTutorialObjectOnOFF(true);
        if (!LowQuality()) spawner->GetPlayer();
    } else {
        OnTutorialObjectOnOFF(true);
    }
    // Cleared before `DeactivateQuest`, so whatever the quest's end sets off finds the guide over.
    inProgress = false;
    ShowPantherButtons();
    if (GameManager* manager = Manager()) {
        manager->CallTimerStop = manager->IsTimeStop = false;
        // The quest that brought the panther ends only now: the story moves on, and the next call comes.
        manager->DeactivateQuest();
    }
}

void UnlockNewCharacter::OnTutorialObjectOnOFF(bool onoff) { SetAllActive(allObject, onoff); }

// Switches the overlay on without moving the hole, which stays where `TutorialMaskScript` last
// fitted it.
void UnlockNewCharacter::ShowBlackMask() {
    if (TutorialMaskScript::instance) SetAllActive({TutorialMaskScript::instance->maskingUIParent}, true);
}

void UnlockNewCharacter::ShowPopUp_fun(std::string Txt) {
    GameManager* manager = Manager();
    if (!manager) return;
    if (manager->PopUpScreenText) manager->PopUpScreenText->SetText(Txt);
    SetAllActive({manager->PopUpScreen}, true);
    // Clears handlers added for an earlier message, so that this press does not run them too. The
    // popup itself stays up until `Sequence` or `GuideStep` hides it, unless something else closes
    // it first.
    if (manager->PopUpScreenButton) manager->PopUpScreenButton->OnClick.RemoveAdded();
    SetAllActive({manager->UserInterface, manager->MapCanvas}, true);
}

void UnlockNewCharacter::ShowPantherButtons() { SetAllActive(allPantherTransformBtn, true); }

// Goes through the whole list because no record is kept of the step on screen, and `Delay_fun` may
// be given any step's number.
void UnlockNewCharacter::HideEveryStep() {
    for (const NewCharacterTutorial& step : newCharacterTutorial) SetAllActive(step.Tut_Steps, false);
}

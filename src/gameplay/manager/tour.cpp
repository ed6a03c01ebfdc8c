// The first visit: a camera tour of the city's machines with a caption for each shot, the objective banner,
// and the agent's call, whose cut scene ends with a gift of coins and the shop's guide to buying a gun.
#include "character/forms/transformation_animation_manager.h"
#include "core/analytics/fb_analytics.h"
#include "core/flow/global_timer.h"
#include "core/helpers/object_list.h"
#include "core/settings/keys.h"
#include "frontend/shop/kavrin_shop.h"
#include "gameplay/guides/shop_tutorial_gun_buy.h"
#include "gameplay/hud/hud_panel_handler.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/manager/quest_scene.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/spawn.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace {

constexpr int AgentGift = 5000;
// The objective banner shows this long, and the tour waits as long before it on the first visit.
constexpr float BannerTime = 1;
constexpr float MusicAfterAgent = 0.07f;

void SwitchOffTraffic(const Ref<Object>& traffic) {
    if (traffic && traffic->IsActive()) traffic->Hide();
}

}  // namespace

void GameManager::ActivateInteractableTutorial() {
    SwitchOffTraffic(TrafficSystem);
    SetAllActive({MasterUserInterface}, false);
    PlayerCamera_OnOff(false);
    InteractableTutorialPlaying = true;
    ShowTourShot();
    SetAllActive({InteractableTutorialObject, InteractableTutorialObjectModels}, true);
    FbAnalytics::Instance().LogEvent("Gameplay_InteractAble_Obj");
}

void GameManager::InteractableTutorialNextStep() {
    if (InteractableWindowCounter >= static_cast<int>(InteractableTutorialCameras.size()) - 1)
        return SkipInteractableTutorial();
    SetAllActive({InteractableTutorialCameras[InteractableWindowCounter]}, false);
    ++InteractableWindowCounter;
    ShowTourShot();
}

// The camera, caption and time of a shot share its index; a shot missing its caption or time shows none.
void GameManager::ShowTourShot() {
    const auto shot = static_cast<size_t>(InteractableWindowCounter);
    if (shot < InteractableTutorialCameras.size()) SetAllActive({InteractableTutorialCameras[shot]}, true);
    if (InteractableTutorialDialogText)
        InteractableTutorialDialogText->SetText(
            shot < InteractableTutorialTexts.size() ? InteractableTutorialTexts[shot] : std::string{});
    CallAfter(shot < InteractableTutorialSkipTimes.size() ? InteractableTutorialSkipTimes[shot] : 0.f,
              &GameManager::InteractableTutorialNextStep);
}

void GameManager::SkipInteractableTutorial() {
    // Also a skip control: a tour cut short must not move on by itself afterwards.
    CancelCall(&GameManager::InteractableTutorialNextStep);
    SetAllActive({InteractableTutorialObject, InteractableTutorialObjectModels}, false);
    SetAllActive(InteractableTutorialCameras, false);
    PlayerCamera_OnOff(true);
    SHowTrafic();
    if (TransformationAnimationManager::Instance) {
        if (const Ref<Object>& camera = TransformationAnimationManager::Active().PlayerCamera) {
            if (Ref<Camera> view = camera->Get<Camera>()) view->Enable();
        }
    }
    InteractableTutorialPlaying = false;
    if (Settings::GetInt(keys::GamePlayFirstRun) == 1) {
        ActivateMasterUI();
    } else {
        CallAfter(BannerTime, &GameManager::ActivateMasterUI);
    }
}

void GameManager::ActivateMasterUI() {
    SetAllActive({ObjectivePanal}, true);
    CallAfter(BannerTime, &GameManager::ActivateFullUi);
}

void GameManager::ActivateFullUi() {
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(true);
    SetAllActive({ObjectivePanal}, false);
    Settings::SetInt(keys::GamePlayFirstRun, 1);
    // The tour hid the play screens; they come back whether or not the agent still has to call.
    SetAllActive({MasterUserInterface}, true);
    if (Settings::GetInt(keys::ShopGuideDone) == 1) return;
    CallPanal_StartCutscen();
}

void GameManager::CallPanal_StartCutscen() {
    SetAllActive({UserInterface, MapCanvas}, false);
    SetAllActive({CallScreen, CallRecjectButton}, true);
    SetAllActive({FirstCallBox}, false);
    SetAllActive({CallScreenPanal_QPA}, true);
    FbAnalytics::Instance().LogEvent("ShopTutorialCall");
    CallTimerStop = true;
}

void GameManager::PlayerAgentCutscen_Start() {
    // Started again, the cut scene replaces itself, so that it ends, and pays, once.
    CancelCall(&GameManager::PlayerAgentCutscen_End);
    if (Temp_QuestStartCutscen) Destroy(*Temp_QuestStartCutscen);
    SwitchOffTraffic(TrafficSystem);
    quest_scene::SetMusicVolume(0);
    // A scene without the agent's cut scene still holds its time and ends it.
    if (QuestPlayerAgent) {
        Temp_QuestStartCutscen = Spawn(QuestPlayerAgent);
        Temp_QuestStartCutscen->Show();
    }
    FbAnalytics::Instance().LogEvent("Coins_give_agentToRobot_Start");
    PlayerCamera_OnOff(false);
    CallTimerStop = true;
    // The first story call counts from the end of the agent's visit.
    LoadCallTimes();
    CallAfter(QuestPlayerAgent_time, &GameManager::PlayerAgentCutscen_End);
}

void GameManager::PlayerAgentCutscen_End() {
    if (Temp_QuestStartCutscen) Destroy(*Temp_QuestStartCutscen);
    Temp_QuestStartCutscen = {};
    quest_scene::SetMusicVolume(MusicAfterAgent);
    PlayerCamera_OnOff(true);
    SetAllActive({UserInterface, MapCanvas}, true);
    SetAllActive({CallScreen, FirstCallBox, CallScreenPanal_QPA}, false);
    if (Settings::GetInt(keys::ShopGuideDone) != 1) CollectCoins_fun();
    Settings::SetInt(keys::ShopGuideDone, 1);
}

void GameManager::CollectCoins_fun() {
    if (hudPanelHandler) hudPanelHandler->refreshView(AgentGift, true);
    SetAllActive({CoinsCollectPanal}, false);
    ShowBuyGunPopup_fun();
}

// The guide starts from a shop with no tab or card marked and their backgrounds clear.
void GameManager::ShowBuyGunPopup_fun() {
    if (KavrinShop::Instance) {
        KavrinShop::Instance->ShopBtnRig_alfa(0);
        KavrinShop::Instance->UnselcetToggle(false, 1);
    }
    BuyGunTutoroial();
}

// The play screens and the calls come back at the guide's end. A city without the guide plays on at once.
void GameManager::BuyGunTutoroial() {
    FbAnalytics::Instance().LogEvent("shop_buy_gun_tut_Start");
    if (!shopTutorialGunBuy || shopTutorialGunBuy->buyGunStep.empty()) {
        SetAllActive({MasterUserInterface}, true);
        CallTimerStop = false;
        return;
    }
    SetAllActive({MasterUserInterface}, false);
    shopTutorialGunBuy->NextStep(0);
}

// The small components beside the shop: its outside buttons and the listeners that follow its open state.
#include "core/audio/sound_manager.h"
#include "core/loading/game_scene.h"
#include "core/settings/keys.h"
#include "frontend/menu/main_menu.h"
#include "frontend/shop/event_based_shop_button.h"
#include "frontend/shop/handle_main_menu_events_on_shop_opened.h"
#include "frontend/shop/kavrin_shop.h"
#include "frontend/shop/main_scroll.h"
#include "frontend/shop/open_inventory_button.h"
#include "frontend/shop/open_shop_button.h"
#include "frontend/shop/shop_mission_time_on_enable.h"
#include "frontend/shop/update_gameplay_event_on_shop_enabled.h"
#include "gameplay/manager/game_manager.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/sequence/tweens.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

using KVShop::KavrinShop;
using KVShop::ShopItemMainCategory;

// Listens only while enabled. The object and method removed in OnDisable must be the same pair as
// added here, or the listener would stay registered.
void UpdateGameplayEventOnShopEnabled::OnEnable() {
    KavrinShop::shopEnabledEvent.Add(*this, &UpdateGameplayEventOnShopEnabled::ShopEnabled);
}

void UpdateGameplayEventOnShopEnabled::OnDisable() {
    KavrinShop::shopEnabledEvent.Remove(*this, &UpdateGameplayEventOnShopEnabled::ShopEnabled);
}

// Opening gives 0 and closing gives exactly 1, not the scale that held before the shop opened.
void UpdateGameplayEventOnShopEnabled::ShopEnabled(bool enabled) { Time::SetScale(enabled ? 0 : 1); }

// Both events are needed: going back to the main menu raises only shopBackPressedEvent, so a
// listener to the open state alone would leave the camera off.
void HandleMainMenuEventsOnShopOpened::OnEnable() {
    KavrinShop::shopEnabledEvent.Add(*this, &HandleMainMenuEventsOnShopOpened::ShopOpened);
    KavrinShop::shopBackPressedEvent.Add(*this, &HandleMainMenuEventsOnShopOpened::GoToMainMenu);
}

void HandleMainMenuEventsOnShopOpened::OnDisable() {
    KavrinShop::shopEnabledEvent.Remove(*this, &HandleMainMenuEventsOnShopOpened::ShopOpened);
    KavrinShop::shopBackPressedEvent.Remove(*this, &HandleMainMenuEventsOnShopOpened::GoToMainMenu);
}

void HandleMainMenuEventsOnShopOpened::ShopOpened(bool isShopEnabled) {
    if (camToDisable) camToDisable->SetEnabled(!isShopEnabled);
}

void HandleMainMenuEventsOnShopOpened::GoToMainMenu() {
    if (camToDisable) camToDisable->SetEnabled(true);
    // The closed event does not come on this path, so the scale that was set to 0 on opening is
    // put back here.
    Time::SetScale(1);
}

void ShopMIssionTimeOnEnable::OnEnable() {
    // The flag follows this object's own enabled state, not the shop's events. It is set before
    // WhenEnable is raised, so listeners already see the time as stopped.
    if (GameManager::Instance) GameManager::Instance->IsTimeStop = true;
    WhenEnable.Raise();
}

void ShopMIssionTimeOnEnable::OnDisable() {
    if (GameManager::Instance) GameManager::Instance->IsTimeStop = false;
    WhenDisable.Raise();
}

void EventBasedShopButton::OnStart() {
    // The button must be on the same object. Without one the component stays idle.
    if (Ref<Button> button = Get<Button>()) button->OnClick.Add(*this, &EventBasedShopButton::Clicked);
}

void EventBasedShopButton::Clicked() {
    // The delay passed on is 0 unless `useDelayForNextStep` is set, so a `delay` of 2 with the
    // switch off still arrives as 0.
    if (btnClickedEvent.HasListeners()) btnClickedEvent.Raise(btnType, useDelayForNextStep ? delay : 0);
}

void OpenShopButton::OnStart() {
    if (Ref<Button> button = Get<Button>()) button->OnClick.Add(*this, &OpenShopButton::Clicked);
}

void OpenShopButton::Clicked() {
    // The click sound depends on there being a listener. The scene's own step below does not, so
    // in the city the game manager is told even when nobody hears the event.
    if (buttonClickedEvent.HasListeners()) {
        if (SoundManager::Instance) SoundManager::Instance->Play_Button_clickSound();
        buttonClickedEvent.Raise();
    }
    const std::string scene = Scenes::CurrentName();
    if (scene == scene_names::GamePlayMain) {
        if (GameManager::Instance) GameManager::Instance->OpenShop_fun();
    } else if (scene == scene_names::MainMenu) {
        if (MainMenu::Instance && MainMenu::Instance->TopBar) MainMenu::Instance->TopBar->Hide();
    }
}

void OpenInventoryButton::OnStart() {
    if (Ref<Button> button = Get<Button>()) button->OnClick.Add(*this, &OpenInventoryButton::Clicked);
}

void OpenInventoryButton::Clicked() {
    if (buttonClickedEvent.HasListeners()) buttonClickedEvent.Raise();
}

// The shop stops the game's time as it opens, so a timed call in game time would never come.
void MainScroll::OnEnable() {
    // DefultPlayer writes 1 here once the pick has run, so later showings of the list stop at this
    // test and leave the player's choice alone.
    if (Settings::GetInt(keys::DefaultPlayerChosen) != 0) return;
    Tweens::Wait(*this, DefaultPickDelay).InRealTime().Then(*this, &MainScroll::DefultPlayer);
}

void MainScroll::DefultPlayer() {
    // Turns on the marks of the category column only, before the pick below selects a category.
    if (KavrinShop::Instance) KavrinShop::Instance->UnselcetToggle(true, 0);
    DefaultSelectRobot();
    Settings::SetInt(keys::DefaultPlayerChosen, 1);
}

// Follows the path of a player's clicks: category, then item, then equip. Each step needs the one
// before, because the item's place counts within the selected category and EQUIP acts on the item
// shown. EQUIP also saves.
void MainScroll::DefaultSelectRobot() {
    KavrinShop* shop = KavrinShop::Instance.Ptr();
    if (!shop) return;
    shop->PlayScrollHintAnimation(KVShop::isScroll::Up);
    const auto skins = static_cast<size_t>(KVShop::ValueOf(ShopItemMainCategory::SKIN));
    if (skins < shop->shopUI.mainToggleItemsList.size() && shop->shopUI.mainToggleItemsList[skins]) {
        if (Ref<Toggle> toggle = shop->shopUI.mainToggleItemsList[skins]->Get<Toggle>()) {
            toggle->SetOnSilently(true);
            if (Ref<Object> mark = toggle->CheckMark()) {
                mark->Hide();
                mark->Show();
            }
        }
    }
    shop->MainToggleClicked(ShopItemMainCategory::SKIN, true);
    // The worn skin has to be looked up before EQUIP, which clears the flags of the whole
    // category.
    shop->SubCategoryToggleClicked(WornRobotSkin(*shop), true);
    shop->ShopButtonClicked(KVShop::ShopButtonType::EQUIP);
}

// The skin that the robot wears: the last that is equipped, as the worn look reads it, else the first. The
// first skin every time would take a bought skin off the robot at every start of the game.
int MainScroll::WornRobotSkin(KavrinShop& shop) {
    // Stays 0 when no skin is equipped or the category is missing. With places 0 and 2 both
    // flagged the loop ends on 2, as a later match replaces an earlier one.
    int worn = 0;
    if (const std::vector<KVShop::ShopItem>* skins =
            shop.GetShopItemsByCategory(ShopItemMainCategory::SKIN)) {
        for (size_t place = 0; place < skins->size(); ++place)
            if ((*skins)[place].isEquipped) worn = static_cast<int>(place);
    }
    return worn;
}

// The components beside the shop: its outside buttons, the listeners of its open state, the turning preview
// and the secret mode's countdown.
#include "core/flow/global_timer.h"
#include "frontend/shop/character_rotator.h"
#include "frontend/shop/event_based_shop_button.h"
#include "frontend/shop/handle_main_menu_events_on_shop_opened.h"
#include "frontend/shop/open_shop_button.h"
#include "frontend/shop/shop_fixture.h"
#include "frontend/shop/update_gameplay_event_on_shop_enabled.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Exercises the components that follow the shop through its static events, and two displays that
// the shop updates itself. Opening, closing and going back drive the game's time scale and the
// menu camera. A guide's button raises a step that both a guide's listener and the shop hear. The
// countdown and the preview hang on shop fields that a test fills in before it steps or picks.
class ShopButtons : public ShopTest {};

struct Steps : Component {
    std::vector<std::pair<ShopEventBtnType, float>> heard;
    // Listening starts when the component is enabled, so it has to be added before the first click
    // or that step is lost.
    void OnEnable() override { EventBasedShopButton::btnClickedEvent.Add(*this, &Steps::Heard); }
    void Heard(ShopEventBtnType type, float delay) { heard.emplace_back(type, delay); }
};

TEST_F(ShopButtons, TheGameStopsWhileTheShopIsOpenAndTheMenuCameraWaits) {
    AddObject("Clock").Add<UpdateGameplayEventOnShopEnabled>();
    Camera& menuCamera = AddObject("MenuCamera").Add<Camera>();
    AddObject("Menu").Add<HandleMainMenuEventsOnShopOpened>().camToDisable = menuCamera;

    // The button is given no reference to the shop, yet its click must open it.
    AddWidget(*shop->shopUI.shopUIParent, "Open").Add<OpenShopButton>().Clicked();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(menuCamera.IsEnabled());
    Press(shop->shopUI.continueButton);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(menuCamera.IsEnabled());

    // Back in the menu is no close: the back event alone brings both back.
    shop->OpenShop();
    // Removed after the opening, which still needed this listener to stop the clock. From here the
    // back event is the one way left for the time scale to return to 1.
    KavrinShop::shopEnabledEvent.RemoveAll(*FindComponent<UpdateGameplayEventOnShopEnabled>());
    Press(shop->shopUI.backButton);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(menuCamera.IsEnabled());
}

TEST_F(ShopButtons, AGuidesButtonSendsItsStepAndADelayOnlyWhenAskedTo) {
    auto& steps = AddObject("Guide").Add<Steps>();
    auto& button = AddObject("Next").Add<EventBasedShopButton>();
    button.btnType = ShopEventBtnType::MAIN;
    button.Clicked();
    button.useDelayForNextStep = true;
    button.delay = 1.5f;
    // The delay travels as an argument of the event. The button does not wait for it: both steps
    // are heard without a frame passing.
    button.Clicked();
    EXPECT_THAT(steps.heard,
                ElementsAre(Pair(ShopEventBtnType::MAIN, 0.f), Pair(ShopEventBtnType::MAIN, 1.5f)));
    // The shop heard the step too: the rifles show.
    EXPECT_EQ(shop->GetSelectedCategory(), Cat::RIFLE);
    EXPECT_EQ(TextOf(shop->shopUI.mainCategoryText), "RIFLE");
}

TEST_F(ShopButtons, TheCountdownShowsMinutesAndSecondsOfTheHour) {
    auto& timer = AddObject("Timer").Add<GlobalTimer>();
    // Disabled so that the timer does not count on and the value set below stays as it is.
    timer.Disable();
    shop->Modeselection_sm = AddObject("SecretBadge");
    shop->Modeselection_sm_Text = AddObject("SecretCountdown").Add<Text>();
    // 3725 s is 1 h 2 min 5 s. The hours are dropped: 3725 - 3600 = 125 s, shown as 02:05.
    timer.currentGlobalTimer = 3725;
    Step();
    EXPECT_EQ(TextOf(shop->Modeselection_sm_Text), "02:05");
    EXPECT_TRUE(shop->Modeselection_sm->IsActive());
    Settings::SetInt(keys::SecretModeUnlock, 1);
    Step();
    EXPECT_FALSE(shop->Modeselection_sm->IsActive());
}

TEST_F(ShopButtons, APickFacesThePreviewBackToItsRestingYaw) {
    Object& model = AddObject("Preview");
    model.SetLocalEuler({10, 40, 0});
    auto& rotator = model.Add<CharacterRotator>();
    shop->characterRotator = rotator;
    // No pick has happened yet: the rotator has already turned the model from 40 to 135 by itself.
    EXPECT_NEAR(model.LocalEuler().y, 135, 0.01f);
    model.SetLocalEuler({10, 300, 0});
    // A turn left over from before the pick. The pick has to clear it along with the yaw, while
    // the pitch of 10 stays.
    rotator.finalRotationValue = 0.8f;
    Pick(Cat::SMG);
    EXPECT_NEAR(model.LocalEuler().y, 135, 0.01f);
    EXPECT_NEAR(model.LocalEuler().x, 10, 0.01f);
    EXPECT_EQ(rotator.finalRotationValue, 0);
}

}  // namespace

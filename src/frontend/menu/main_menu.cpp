// The menu's views, its economy and its small buttons. `main_menu_modes.cpp` has the mode selection and the
// launch of a mode, `main_menu_rewards.cpp` what adverts pay.
#include "frontend/menu/main_menu.h"

#include "core/analytics/fb_analytics.h"
#include "core/flow/global_timer.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "frontend/economy/reward_manager.h"
#include "frontend/shop/kavrin_shop.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/math/random.h"
#include "platform/scene/object.h"
#include "platform/services/web/web.h"
#include "platform/storage/settings.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace {

constexpr float LowestClickPitch = .8f;
constexpr float HighestClickPitch = 1.1f;
constexpr float AdvertCoverSeconds = 1;

void Switch(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives a plain pointer, null when there is no wrapper, so callers can test and use it in one
// step.
AdsManagerWrapper* Adverts() { return AdsManagerWrapper::Instance ? &*AdsManagerWrapper::Instance : nullptr; }

bool SecretModeUnlocked() { return Settings::GetInt(keys::SecretModeUnlock) == 1; }

}  // namespace

void MainMenu::OnCreate() {
    TotalAds = RemoteData().MSRewardqty;
    // Reads as adverts watched over adverts needed: 3 watched of 5 gives "3/5".
    if (ModeUnlockNoText) {
        ModeUnlockNoText->SetText(fmt::format("{}/{}", Settings::GetInt(keys::SecretModeAdverts), TotalAds));
    }
    // The menu created last takes over, unlike the reward and padlock managers, which keep their
    // first instance.
    Instance = this;
    // The scale is shared by the whole game, and a screen such as the padlock offer may have left
    // it at 0. The delayed launch of the secret mode needs it running.
    Time::SetScale(1);
    UpdateEconomy();
    if (AdsManagerWrapper* adverts = Adverts()) adverts->HiderectBanner();
    Audio::SetVolume(1);
}

void MainMenu::OnEnable() {
    // Coins and XP that the shop or the carousels pay are shown by their own calls to `UpdateEconomy`.
    RewardManager::CoinsXpUpadateEvent.Add(*this, &MainMenu::UpdateEconomy);
    if (KavrinShop::Instance) KavrinShop::Instance->ShopBack();
    // Shown only while the secret mode is locked; `OnUpdate` hides it if the unlock arrives while
    // the menu is open.
    Switch(Modeselection_sm, !SecretModeUnlocked());
}

// The event is static, so without this it would keep a disabled menu on its list, and each
// enabling would add the menu once more.
void MainMenu::OnDisable() { RewardManager::CoinsXpUpadateEvent.Remove(*this, &MainMenu::UpdateEconomy); }

void MainMenu::OnStart() {
    if (AdsManagerWrapper* adverts = Adverts()) {
        adverts->ShowSmartBanner();
        if (RemoteData().MSRewardAdOnOff == 1) Switch(Adwatch, true);
    }
    FbAnalytics::Instance().LogEvent("MainMenu_LirraRobot");
}

void MainMenu::OnUpdate() {
    if (GlobalTimer::Instance && Modeselection_sm_Text) {
        Modeselection_sm_Text->SetText(GlobalTimer::Instance->RemainingText());
    }
    // Polls the stored unlock, so the code that grants it need not tell the menu. The setting is
    // read only while the object is shown, because the tests before it fail first.
    if (Modeselection_sm && Modeselection_sm->IsShown() && SecretModeUnlocked()) Modeselection_sm->Hide();
}

// Reads both totals from the settings and keeps no copy, so a change to them stays off the screen
// until this runs again.
void MainMenu::UpdateEconomy() {
    if (CoinsText) CoinsText->SetText(std::to_string(Settings::GetInt(CoinsKey)));
    if (XPText) XPText->SetText(std::to_string(Settings::GetInt(XPKey)));
}

// `add` gives the direction and `change` the amount. Taking 300 from a stored 200 would give -100,
// so the 200 stays and the labels are not refreshed; taking 200 from 200 stores 0.
void MainMenu::ChangeEconomy(const std::string& key, int change, bool add) {
    int value = Settings::GetInt(key);
    if (add) {
        value += change;
    } else {
        value -= change;
        if (value < 0) {
            Log::Error("ERROR - ECONOMY CANNOT GO INTO NEGATIVE NUMBERS, OPERATION FAILED");
            return;
        }
    }
    Settings::SetInt(key, value);
    UpdateEconomy();
}

void MainMenu::ChangeHeader(const std::string& text) {
    // The bar goes off and on again around the new text, so it ends up shown even if it was hidden
    // before.
    Switch(TopBar, false);
    if (HeaderText) HeaderText->SetText(text);
    Switch(TopBar, true);
}

// Play: the shop, which is also the hero selection. It opens once, whether by its event or directly; a build
// without it goes on to the modes.
void MainMenu::SwitchToRobotSelection() {
    Time::SetScale(1);
    AdsManagerWrapper* adverts = Adverts();
    if (adverts) adverts->HiderectBanner();
    // The advert is optional: Play goes on in the same call whether or not one is shown.
    if (RemoteData().MMIntersitial1 == 1 && adverts && adverts->IsInterstitialAvailable()) {
        adverts->ShowInterstitial();
    }
    if (!KavrinShop::Instance) {
        MainmenuClickedEvent.Raise();
        Switch(MainMenuWindow, false);
        SwitchToModeSelection();
        return;
    }
    if (MainmenuClickedEvent.HasListeners()) {
        MainmenuClickedEvent.Raise();
    } else {
        KavrinShop::Instance->OpenShop();
    }
    // `BackToMainMenu` switches these three on again, so anything more that is hidden here needs
    // its counterpart there.
    Switch(MainMenuCamera, false);
    Switch(MainMenuWindow, false);
    Switch(TopBar, false);
}

// Back from the shop, which stopped time, or from the modes.
void MainMenu::BackToMainMenu() {
    Time::SetScale(1);
    Switch(MainMenuCamera, true);
    Switch(TopBar, true);
    Switch(MainMenuWindow, true);
    Switch(ModeSelectionWindow, false);
    Switch(ModeSelectionCamera, false);
    // The countdown, which the shop and the modes show on their own, is the menu's again.
    if (GlobalTimer::Instance) GlobalTimer::Instance->OpacityTime(true);
    ChangeHeader("Main Menu");
}

void MainMenu::RateUs() { Web::OpenLink(RateUsLink); }
void MainMenu::MoreGames() { Web::OpenLink(MoreGamesLink); }
void MainMenu::PrivacyPolicy() { Web::OpenLink(PrivacyPolicyLink); }
void MainMenu::Shop() { Switch(ShopDialogBox, true); }

void MainMenu::PlayClickSound() {
    if (!SoundPlayer) return;
    // A new pitch from 0.8 to 1.1 for each click keeps repeated presses from sounding the same.
    SoundPlayer->Pitch = Random::Range(LowestClickPitch, HighestClickPitch);
    SoundPlayer->PlayOneShot(ClickSound);
}

void MainMenu::ModeSelectionScrollViewPositionChanger(float v) {
    // `v` is a step and not a position: at 0.2, a step of 0.25 asks for 0.45.
    if (ModesScrollRect) ModesScrollRect->SetNormalizedPosition(ModesScrollRect->NormalizedPosition() + v);
}

void MainMenu::ResumeTime() {
    Time::SetScale(1);
    if (AdsManagerWrapper* adverts = Adverts()) adverts->ShowSmartBanner();
    FbAnalytics::Instance().LogEvent("OpenShop");
}

// The cover goes up before the advert is asked for and comes down after one second of real time,
// even if no advert came or the game is paused.
Routine MainMenu::Adsshow() {
    Switch(adsDummy_, true);
    if (AdsManagerWrapper* adverts = Adverts()) adverts->ShowInterstitial();
    co_await RealSeconds(AdvertCoverSeconds);
    Switch(adsDummy_, false);
}

#include "content/scenes/launch/launch_scenes.h"

#include "content/scenes/title/title_stage.h"
#include "content/screens/launch/consent_panel.h"
#include "content/screens/launch/splash_screen.h"
#include "content/screens/loading/loader.h"
#include "content/services/lasting_services.h"
#include "content/services/sound.h"
#include "core/launch/load_test_scene.h"
#include "core/launch/user_consent_manager.h"
#include "core/loading/loading_manager.h"
#include "platform/scene/spawn.h"

void BuildConsentScene() {
    // Built first, so that the version reset comes before any service reads a setting.
    auto& consent = AddObject("UserConsent").Add<UserConsentManager>();
    AddFirstServices();
    const WaitingServices waiting = AddWaitingServices();
    consent.FireBaseData = waiting.remoteRecord;
    consent.GlobalTimerCanves = waiting.timer;
    consent.ShopKv = waiting.shop;

    AddTitleStage(TitleShot::Consent);
    AddObject("TitleMusic", BuildTitleMusic);
    AddConsentPanel(consent);
    // It is full just as the splash is asked for, and stays up until that takes over.
    consent.loading = AddLoader(consent.Self(), "Loading_Consent", UserConsentManager::SplashDelay);
    loadingManager::In(*consent.loading).AimAt(GameScene::Splash);
}

void BuildSplashScene() {
    auto& splash = AddObject("Splash").Add<LoadTestScene>();
    const WaitingServices waiting = AddWaitingServices();
    splash.serdata = waiting.remoteRecord;
    splash.globaltimer = waiting.timer;
    splash.shop = waiting.shop;

    AddTitleStage(TitleShot::Splash);
    AddObject("TitleMusic", BuildTitleMusic);
    AddSplashScreen(splash);
}

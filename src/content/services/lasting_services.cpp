/*
 * Creates the objects that live across scenes, in two groups: services that run from the start,
 * and three that are created hidden and handed back for someone to show. `StartServicesDirectly`
 * makes both groups and shows the waiting ones itself.
 */
#include "content/services/lasting_services.h"

#include "content/screens/timer/timer_overlay.h"
#include "content/services/adverts.h"
#include "content/services/remote_defaults.h"
#include "content/services/sound.h"
#include "content/shop/shop_object.h"
#include "core/analytics/fb_analytics.h"
#include "core/flow/global_game_manager.h"
#include "core/launch/direct_start.h"
#include "core/launch/internet_checker.h"
#include "core/quality/never_sleep_invoker.h"
#include "core/remote/morvane_data_manager.h"
#include "core/settings/keys.h"
#include "frontend/economy/game_economy.h"

namespace {
void BuildRemoteRecord(Object& object) {
    // The built-in values go in as the record is built, so it holds usable numbers before any
    // fetch.
    object.Add<MorvaneDataManager>()._ServerGameData = RemoteDefaults();
}

// What a first run starts with. The first robot and car of the menu's carousels are the player's.
void BuildEconomy(Object& object) {
    auto& economy = object.Add<GameEconomy>();
    economy.IntegerPreferences = {{keys::Coins, 8000},
                                  {keys::XP, 0},
                                  {keys::Unlocked(keys::RobotUnlocked, 0), 1},
                                  {keys::Unlocked(keys::CarUnlocked, 0), 1}};
}
}  // namespace

void AddFirstServices() {
    // Here, so that it is ready by the time that the remote record asks.
    AddObject("FbAnalytics").Add<FbAnalytics>();
    AddObject("GameEconomy", BuildEconomy);
    AddObject("Adverts", BuildAdverts);
    AddObject("InternetChecker").Add<InternetChecker>();
    AddObject("GlobalGameManager").Add<GlobalGameManager>();
    AddObject("SoundAndCaptions", BuildSoundAndCaptions);
    AddObject("NeverSleep").Add<NeverSleepInvoker>();
}

WaitingServices AddWaitingServices() {
    // The values fill `WaitingServices` by position, so their order must match its fields. They
    // are also created in this order, left to right.
    return {AddHiddenObject("RemoteRecord", BuildRemoteRecord),
            AddHiddenObject("GlobalTimer", BuildTimerOverlay), AddHiddenObject("Shop", BuildShop)};
}

void StartServicesDirectly() {
    // Goes before the waiting group, because the remote record asks for the analytics object that
    // is made in here.
    AddFirstServices();
    const WaitingServices waiting = AddWaitingServices();
    waiting.remoteRecord.Show();
    waiting.timer.Show();
    waiting.shop.Show();
    // Added last, when the remote record, the timer and the shop have all been shown.
    AddObject("DirectStart").Add<DirectStart>();
}

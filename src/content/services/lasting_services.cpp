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

namespace {
void BuildRemoteRecord(Object& object) {
    object.Add<MorvaneDataManager>()._ServerGameData = RemoteDefaults();
}
}  // namespace

void AddFirstServices() {
    // Here, so that it is ready by the time that the remote record asks.
    AddObject("FbAnalytics").Add<FbAnalytics>();
    AddObject("Adverts", BuildAdverts);
    AddObject("InternetChecker").Add<InternetChecker>();
    AddObject("GlobalGameManager").Add<GlobalGameManager>();
    AddObject("SoundAndCaptions", BuildSoundAndCaptions);
    AddObject("NeverSleep").Add<NeverSleepInvoker>();
}

WaitingServices AddWaitingServices() {
    return {AddHiddenObject("RemoteRecord", BuildRemoteRecord),
            AddHiddenObject("GlobalTimer", BuildTimerOverlay), AddHiddenObject("Shop", BuildShop)};
}

void StartServicesDirectly() {
    AddFirstServices();
    const WaitingServices waiting = AddWaitingServices();
    waiting.remoteRecord.Show();
    waiting.timer.Show();
    waiting.shop.Show();
    AddObject("DirectStart").Add<DirectStart>();
}

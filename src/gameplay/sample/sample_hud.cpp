/*
 * Shows the stored coins each frame, and stops and restarts game time around a dialog. `Open` must
 * come before `Resume` or `Restart`, which hide the dialog it remembered.
 */
#include "gameplay/sample/sample_hud.h"

#include "core/pools/object_pooler.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "gameplay/sample/sample_names.h"
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

void SampleHud::Open(Ref<Object> dialog) {
    openDialog = dialog;
    openDialog->Show();
    Time::SetScale(0);
}

void SampleHud::Resume() {
    openDialog->Hide();
    Time::SetScale(1);
}

void SampleHud::Restart() {
    // The time scale outlives the scene, so without this the reloaded one would start frozen.
    Resume();
    Scenes::Load(Scenes::CurrentIndex());
}

void SampleHud::WatchAdvert() {
    AdsManagerWrapper& adverts = *AdsManagerWrapper::Instance;
    if (!adverts.IsRewardedVideoAvailable()) return NoAdvertNotice->Restart();
    // The coins are paid in the callback, not on the request.
    adverts.ShowRewardedVideo({*this, &SampleHud::PayForAdvert});
}

void SampleHud::PayForAdvert() { Settings::AddInt(keys::SampleCoins, AdvertReward); }

void SampleHud::OnStart() { Zorvik::ObjectPoolerHandler::objectPooler()->Init(); }

void SampleHud::OnUpdate() { CoinsText->SetText(std::to_string(Settings::GetInt(keys::SampleCoins))); }

#include "core/launch/load_test_scene.h"

#include "core/loading/game_scene.h"
#include "core/remote/morvane_data_manager.h"
#include "frontend/adverts/ads_manager_wrapper.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"

// Each service is given a while before the next one, which reads it, starts.
Routine LoadTestScene::Launch() {
    co_await Seconds(1);
    serdata->Show();
    co_await Seconds(1);
    globaltimer->Show();
    co_await Seconds(0.5f);
    if (shop) shop->Show();
    co_await Seconds(10);
    if (RemoteData().AO == 1) AdsManagerWrapper::Instance->ShowOpenAdIfAvailable();
    co_await Seconds(0.5f);
    Scenes::LoadAsync(Settings::GetInt(keys::IntroSeen) == 1 ? scene_names::MainMenu : scene_names::Intro);
}

// The game's lasting services over an empty street scene: every scene of the build is empty and only notes
// that it was built, the adverts come from a network that always has one, and the analytics events are kept.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/services/lasting_services.h"
#include "core/flow/global_timer.h"
#include "core/loading/game_scene.h"
#include "platform/services/adverts/adverts.h"
#include "platform/services/analytics.h"
#include "platform/storage/settings.h"
#include "support/platform_test.h"

// Has every advert at once and shows whatever it is asked to.
struct AlwaysFilledNetwork : AdvertNetwork {
    std::vector<AdapterStatus> Start() override { return {{"AlwaysFilled", true}}; }
    void Load(const AdvertPtr& advert) override { advert->Report(Advert::News::Loaded); }
    bool Show(const AdvertPtr& advert) override {
        shown.push_back(advert->Request.unit);
        latest = advert;
        return true;
    }
    int Shown(std::string_view kind) const {
        return static_cast<int>(
            std::ranges::count_if(shown, [&](const std::string& unit) { return unit.starts_with(kind); }));
    }
    void CloseLatest() {
        if (latest) latest->Report(Advert::News::Closed);
    }

    std::vector<std::string> shown;
    AdvertPtr latest;
};

class StreetFlowTest : public PlatformTest {
protected:
    StreetFlowTest() {
        SceneList scenes;
        for (int index = 0; index <= IndexOf(GameScene::secretMode); ++index) {
            const auto scene = static_cast<GameScene>(index);
            scenes.push_back({{NameOf(scene)}, [this, scene] { loaded.push_back(scene); }});
        }
        Restart({.scenes = scenes, .firstScene = NameOf(GameScene::secretMode), .prelude = [this] {
                     auto filled = std::make_unique<AlwaysFilledNetwork>();
                     network = filled.get();
                     advert_system::Open(std::move(filled));
                     StartServicesDirectly();
                 }});
        // Long enough for the first adverts to load.
        Wait(1s);
        loaded.clear();
        Analytics::OnSent().Add(Timer(), [this](const std::string& name) { events.push_back(name); });
    }

    static GlobalTimer& Timer() { return *GlobalTimer::Instance; }

    bool Sent(const std::string& name) const { return std::ranges::count(events, name) > 0; }

    std::vector<GameScene> loaded;
    std::vector<std::string> events;
    AlwaysFilledNetwork* network = nullptr;
};

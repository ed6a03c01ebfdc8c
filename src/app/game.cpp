#include "app/game.h"

#include "app/scene_list.h"
#include "content/services/lasting_services.h"
#include "content/services/resource_list.h"
#include "gameplay/sample/sample_hero.h"
#include "platform/render/camera.h"

RuntimeConfig ConfigureGame(const Options& options) {
    RuntimeConfig config{.scenes = GameScenes(),
                         .resources = GameResources(),
                         .web = {.remoteSettings = options.remoteConfig},
                         .dataFolder = options.dataFolder,
                         .screenSize = options.size,
                         .seed = options.seed,
                         .adverts = options.adverts};
    config.firstScene = options.scene.empty() ? config.scenes.front().names.front() : options.scene;
    if (!options.scene.empty()) config.prelude = StartServicesDirectly;
    return config;
}

Ref<Object> FindHeroModel() {
    if (SampleHero::Instance) return SampleHero::Instance->Self();
    return {};
}

std::optional<HeroStatus> FindHero() {
    const Ref<SampleHero> hero = SampleHero::Instance;
    const Ref<Camera> camera = Camera::Main();
    if (!hero || !camera) return {};
    return HeroStatus{"Robot", hero->Position(), camera->Self().WorldEuler().y, hero->Health()};
}

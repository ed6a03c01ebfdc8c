/*
 * Turns the parsed options into a runtime configuration, and looks up the hero in the running
 * scene for callers outside it. FindHero builds on FindHeroModel, and both search afresh on each
 * call, so no result is kept from one scene to the next.
 */
#include "app/game.h"

#include "app/scene_list.h"
#include "character/forms/transformation_animation_manager.h"
#include "content/population/population.h"
#include "content/services/lasting_services.h"
#include "content/services/resource_list.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/camera.h"

RuntimeConfig ConfigureGame(const Options& options) {
    RuntimeConfig config{.scenes = GameScenes(),
                         .resources = GameResources(),
                         .web = {.remoteSettings = options.remoteConfig},
                         .dataFolder = options.dataFolder,
                         .screenSize = options.size,
                         .seed = options.seed,
                         .adverts = options.adverts};
    // With no scene asked for, the first name of the first entry is taken, so neither that list
    // nor its names may be empty.
    config.firstScene = options.scene.empty() ? config.scenes.front().names.front() : options.scene;
    // Holds copies of both values, so the closure does not depend on how long the options live.
    config.prelude = [population = options.population, direct = !options.scene.empty()] {
        population::SetDensity(population);
        if (direct) StartServicesDirectly();
    };
    return config;
}

Ref<Object> FindHeroModel() {
    if (!TransformationAnimationManager::Instance) return {};
    return TransformationAnimationManager::Active().PlayerModel;
}

std::optional<HeroStatus> FindHero() {
    const Ref<Object> hero = FindHeroModel();
    const Ref<Camera> camera = Camera::Main();
    // A hero found means that TransformationAnimationManager::Instance is set, so Active can be
    // called below without another check.
    if (!hero || !camera || !GameManager::Instance) return {};
    const PlayersData& form = TransformationAnimationManager::Active();
    return HeroStatus{form.PlayerName, hero->Position(), camera->Self().WorldEuler().y,
                      GameManager::Instance->Health};
}

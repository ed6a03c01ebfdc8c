/*
 * Ties the names of each scene to the function that builds it; ConfigureGame takes the default
 * start from this table and --scene its accepted names.
 */
#include "app/scene_list.h"

#include "content/scenes/city/city_scene.h"
#include "content/scenes/intro/intro_scene.h"
#include "content/scenes/launch/launch_scenes.h"
#include "content/scenes/menu/menu_scene.h"
#include "content/scenes/secret_mode/secret_mode_scene.h"
#include "content/scenes/tutorial/tutorial_scene.h"
#include "core/loading/game_scene.h"

SceneList GameScenes() {
    using namespace scene_names;
    // Entries with two names use one builder for both. Moving another entry to the front changes
    // where the game starts.
    return {
        {{UserConsent}, BuildConsentScene},    {{SplashTest, Splash}, BuildSplashScene},
        {{Intro, Cutscene}, BuildIntroScene},  {{MainMenu}, BuildMenuScene},
        {{TutorialScene}, BuildTutorialScene}, {{GamePlayMain}, BuildCityScene},
        {{SecretMode}, BuildSecretModeScene},
    };
}

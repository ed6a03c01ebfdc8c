// The utilities that act when they are disabled, which also happens as their scene ends.
#include "core/flow/global_timer.h"
#include "core/loading/game_scene.h"
#include "core/utilities/sky_changers.h"
#include "core/utilities/timer_hiders.h"
#include "platform/render/atmosphere.h"
#include "platform/ui/canvas_group.h"
#include "support/platform_test.h"

namespace {

using SceneUtilities = PlatformTest;

// Uses the star count to tell the two skies apart, 100 for the alien one and 1 for the city's. The
// water must be hidden exactly while the alien sky is up.
TEST_F(SceneUtilities, TheAlienSkyLastsWhileItIsShownAndStaysInItsScene) {
    Restart({.scenes = {{{"Next"}, [] {}}}});
    Object& water = AddObject("Water");
    auto& invasion = AddHiddenObject("Invasion").Add<ChangeSkybox>();
    invasion.AlienSkybox.stars = 100;
    invasion.CitySkybox.stars = 1;
    invasion.WaterPlane = water;

    invasion.Show();
    EXPECT_EQ(Atmosphere::Current().Sky.stars, 100);
    EXPECT_FALSE(water.IsShown());
    invasion.Hide();
    EXPECT_EQ(Atmosphere::Current().Sky.stars, 1);
    EXPECT_TRUE(water.IsShown());

    // Shown again so that the component is disabled by the scene's end and not by a call to Hide.
    // Whatever it does then must leave no object behind in the next scene.
    invasion.Show();
    Scenes::Load("Next");
    Step();
    EXPECT_EQ(ObjectCount(), 0);
}

TEST_F(SceneUtilities, TheTimerComesBackAfterAPanelExceptInTheMenu) {
    Restart({.scenes = {{{scene_names::MainMenu}, [] {}}, {{scene_names::GamePlayMain}, [] {}}}});
    // Hidden while no timer exists yet, which must be harmless.
    AddObject("Before the timer").Add<OpacitySetter>().Hide();
    auto& timer = AddObject("Timer").Add<GlobalTimer>();
    timer.Disable();
    const CanvasGroup& overlay = *(timer._CanvasGroup = timer.Self().Add<CanvasGroup>());
    // Answers whether hiding a panel in the given scene brings the overlay back. The scene is
    // loaded first because the outcome depends on it. The timer is used after each load, so its
    // object has to outlive the scene it was made in.
    const auto shownAfter = [&](const char* scene, const Template& build) {
        Scenes::Load(scene);
        Step();
        timer.OpacityTime(true);
        Object& panel = AddObject("Panel", build);
        EXPECT_EQ(overlay.Alpha, 0);
        panel.Hide();
        return overlay.Alpha == 1;
    };

    EXPECT_TRUE(shownAfter(scene_names::GamePlayMain, [](Object& panel) { panel.Add<OpacitySetter>(); }));
    EXPECT_FALSE(shownAfter(scene_names::MainMenu, [](Object& panel) { panel.Add<OpacitySetter>(); }));
    // Same scene as in the first case, but this component hides the overlay without bringing it
    // back.
    EXPECT_FALSE(shownAfter(scene_names::GamePlayMain, [](Object& panel) { panel.Add<OpacitySetter1>(); }));
}

}  // namespace

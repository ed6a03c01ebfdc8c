/*
 * Checks the two maps of the play screen: the small one that follows the player and the large one
 * that pauses the game. The fixture builds a map plane, two cameras, a hero and a turned view,
 * then tells the map controller which camera and player to follow. The tests compare positions,
 * headings and sizes, and check that closing the large map undoes what opening it did.
 */
#include "gameplay/hud/game_ui.h"

#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "support/platform_test.h"

namespace {

class Maps : public PlatformTest {
protected:
    Maps() {
        Object& hud = AddObject("Map");
        plane = hud.AddChild("Plane").SetPosition({0, -50, 0});
        mini = hud.AddChild("MiniMap").Add<Camera>();
        big = hud.AddChild("BigMap").Add<Camera>();
        // Sizes of the large map's camera are negative here, and its zoom bounds are negative too.
        big->OrthographicSize = -500;
        faded = hud.AddChild("Buttons").Add<CanvasGroup>();
        player = AddObject("Hero").SetPosition({10, 0, 20}).SetWorldEuler({0, 30, 0});
        view = AddObject("View").SetWorldEuler({20, 45, 0});
        manager = AddObject("City").Add<GameManager>();
        manager->AllControls = AddObject("Controls");
        // Built whole, as a scene is, so that it is wired before it is created.
        map = AddObject("Maps", [&](Object& maps) {
                  auto& ui = maps.Add<GameUI>();
                  ui.mapUI = {.playerIcon = [](Object& icon) { icon.AddChild("Outline"); },
                              .miniMapView = mini,
                              .bigMapView = big,
                              .mapPlane = plane,
                              .MapQuest = {}};
                  ui.panels = {.miniMap = maps.AddChild("Small"), .bigMap = maps.AddHiddenChild("Large")};
                  ui.canvasesToDisable = {faded};
                  ui.miniMapCamHeight = 300;
              }).Get<GameUI>();
        map->UpdateCameraAndPlayer(big, player);
        // The last camera handed over is the view's, turned by 45 degrees, while the hero is
        // turned by 30. The two differ so that the tests can tell which one turns the icon and
        // which one the map.
        map->UpdateCameraAndPlayer(view->Add<Camera>(), player);
        Step();
    }

    Ref<Object> plane, player, view;
    Ref<Camera> mini, big;
    Ref<CanvasGroup> faded;
    Ref<GameManager> manager;
    Ref<GameUI> map;
};

TEST_F(Maps, TheMiniMapFollowsThePlayerFromASecondAfterTheStart) {
    EXPECT_NE(GameUI::instPlayerIcon->Position().x, 10);
    // The first step in the fixture left the icon elsewhere; following begins only after about a
    // second.
    Wait(1.1s);
    const Object& icon = *GameUI::instPlayerIcon;
    // The icon takes x and z from the hero and lies 5 above the plane: -50 + 5 = -45.
    EXPECT_THAT(icon.Position(), IsNear(Vec3(10, -45, 20)));
    // Seen from above, the icon's top points where the hero faces.
    EXPECT_THAT(icon.Up(), IsNear(player->Forward()));
    const Object& camera = mini->Self();
    // The camera hangs miniMapCamHeight above the plane: -50 + 300 = 250.
    EXPECT_THAT(camera.Position(), IsNear(Vec3(10, 250, 20)));
    EXPECT_THAT(camera.Forward(), IsNear(Vec3(0, -1, 0)));
    // Turned half round from the view's heading.
    const Vec3 heading = Normalized(Vec3(view->Forward().x, 0, view->Forward().z));
    EXPECT_THAT(camera.Up(), IsNear(-heading));
    EXPECT_FALSE(map->playerOutline->IsActive());
    // Both map cameras keep to the map's picture, so the city is drawn once.
    EXPECT_EQ(mini->Mask, LayerMask{layers::Map});
    EXPECT_EQ(big->Mask, LayerMask{layers::Map});
}

TEST_F(Maps, TheBigMapPausesFadesTheHudAndKeepsItsZoomInBounds) {
    Wait(1.1s);
    map->ShowBigMap(true);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(faded->Alpha, 0);
    EXPECT_TRUE(map->panels.bigMap->IsActive());
    EXPECT_FALSE(map->panels.miniMap->IsActive());
    EXPECT_FALSE(manager->AllControls->IsActive());
    EXPECT_TRUE(map->playerOutline->IsActive());
    EXPECT_TRUE(big->IsEnabled());
    EXPECT_FALSE(mini->IsEnabled());
    // Both requests overshoot: -1000 stops at -800 and 2000 stops at -200.
    for (const auto& [zoom, bound] : {std::pair(-1000.f, -800.f), {2000.f, -200.f}}) {
        map->MapSize(zoom);
        Step();
        EXPECT_EQ(big->OrthographicSize, bound);
    }

    map->ShowBigMap(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(faded->Alpha, 1);
    EXPECT_TRUE(manager->AllControls->IsActive());
    EXPECT_FALSE(map->playerOutline->IsActive());
    EXPECT_TRUE(mini->IsEnabled());

    // With this set, the large map opens while game time keeps running.
    map->dontSetTimeScaleToZero = true;
    map->ShowBigMap(true);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Maps, ASecondMapControllerRemovesItsOwnObject) {
    const Ref<Object> second = AddObject("Again");
    second->Add<GameUI>();
    Step();
    // The reference turns empty once its object is destroyed, and the first controller stays the
    // shared instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(GameUI::Instance, map);
}

}  // namespace

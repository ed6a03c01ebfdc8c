#include "gameplay/hud/game_ui.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/base/time.h"
#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/ui/canvas_group.h"

namespace {

void Switch(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void SwitchCamera(const Ref<Camera>& camera, bool on) {
    if (camera) camera->SetEnabled(on);
}

// The map cameras see the map's own picture of the city, never the city itself, which is drawn once a frame.
void DrawOnlyTheMap(const Ref<Camera>& camera) {
    if (camera) camera->Mask = LayerMask{layers::Map};
}

}  // namespace

void GameUI::OnCreate() {
    isMinimapShow = false;
    if (Instance && Instance.Ptr() != this) {
        Self().Hide();
        Destroy(Self());
        return;
    }
    Instance = this;
    if (mapUI.playerIcon) {
        Object& icon = Spawn(mapUI.playerIcon, Vec3(0), NoRotation);
        instPlayerIcon = icon;
        playerOutline = icon.Child(0);
    }
    // The outline belongs to the big map alone.
    Switch(playerOutline, IsBigMapOpen());
}

void GameUI::OnStart() {
    if (useDummyPlayerAndCamera) {
        player = dummyPlayer;
        camera = dummyCamera;
    }
    DrawOnlyTheMap(mapUI.miniMapView);
    DrawOnlyTheMap(mapUI.bigMapView);
    SwitchCamera(mapUI.bigMapView, IsBigMapOpen());
    CallAfter(MiniMapDelay, &GameUI::BoolOn);
}

void GameUI::BoolOn() { isMinimapShow = true; }

bool GameUI::IsBigMapOpen() const { return panels.bigMap && panels.bigMap->IsShown(); }

void GameUI::OnUpdate() {
    if (!isMinimapShow) return;
    if (!IsBigMapOpen()) return ShowMiniMapUI();
    // Sizes are negative, so that north is up: -800 is the farthest out.
    if (mapUI.bigMapView)
        mapUI.bigMapView->OrthographicSize =
            std::clamp(mapUI.bigMapView->OrthographicSize, FarthestZoom, NearestZoom);
}

void GameUI::MapSize(float value) {
    if (mapUI.bigMapView) mapUI.bigMapView->OrthographicSize += value;
}

void GameUI::UpdateCameraAndPlayer(Ref<Camera> newCam, Ref<Object> newPlayerTransform) {
    camera = newCam ? Ref<Object>(newCam->Self()) : Ref<Object>();
    player = newPlayerTransform;
}

// The icon points where the player faces; the mini map turns with the camera, so that up is ahead.
void GameUI::ShowMiniMapUI() {
    if (!player || !mapUI.mapPlane) return;
    const Vec3 at = player->Position();
    const float ground = mapUI.mapPlane->Position().y;
    if (instPlayerIcon) {
        instPlayerIcon->SetWorldPose(
            {{at.x, ground + IconHeight, at.z}, Euler(Downward, player->WorldEuler().y, 0)});
    }
    if (mapUI.miniMapView && camera) {
        mapUI.miniMapView->Self().SetWorldPose(
            {{at.x, ground + miniMapCamHeight, at.z}, Euler(Downward, camera->WorldEuler().y + HalfTurn, 0)});
    }
}

void GameUI::ShowBigMap(bool active) {
    if (SoundManager::Instance) SoundManager::Instance->Play_Button_clickSound();
    if (const Ref<GameManager>& manager = GameManager::Instance) {
        if (!active) {
            manager->DisconnectStickyInput();
            manager->ResetCamera();
        }
        Switch(manager->IndicatorCanvas, !active);
        Switch(manager->PlayerInterface, !active);
        Switch(manager->AllControls, !active);
    } else if (const Ref<TutorialManager>& yard = TutorialManager::Instance) {
        // The yard has no play manager: its own controls give way to the map, and come back with the map shut
        // while the lessons are under way.
        Switch(yard->UserControlsTutorial, !active && yard->LessonsUnderWay());
    }
    for (const Ref<CanvasGroup>& group : canvasesToDisable) {
        if (group) group->Alpha = active ? 0 : 1;
    }
    Switch(panels.bigMap, active);
    Switch(panels.miniMap, !active);
    // One map camera draws at a time.
    SwitchCamera(mapUI.bigMapView, active);
    SwitchCamera(mapUI.miniMapView, !active);
    if (!dontSetTimeScaleToZero) Time::SetScale(active ? 0 : 1);
    Switch(playerOutline, active);
}

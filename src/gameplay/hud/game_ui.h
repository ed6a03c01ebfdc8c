// The mini map, which follows the active form, and the big map with its zoom. Both cameras draw only the
// map's layer: a picture of the city and the icons on it. It also serves the tutorial, which has no
// gameplay manager.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Camera;
class CanvasGroup;

class GameUI : public Component {
public:
    // The big map's zoom, as (negative) orthographic sizes: -800 shows the most.
    static constexpr float FarthestZoom = -800, NearestZoom = -200;
    // The mini map waits for the forms to be placed.
    static constexpr float MiniMapDelay = 1;
    // The player's icon floats above the map's plane, under the camera.
    static constexpr float IconHeight = 5;
    static constexpr float Downward = 90, HalfTurn = 180;

    struct Panels {
        Ref<Object> miniMap;
        Ref<Object> bigMap;
    };
    struct MapUI {
        // Copied at creation: the player's arrow, whose first child is its outline on the big map.
        Template playerIcon;
        Ref<Camera> miniMapView;
        // Orthographic, with a negative size so that north is up.
        Ref<Camera> bigMapView;
        // The map's ground plane; may carry a `MoveMap` to drag it.
        Ref<Object> mapPlane;
        Ref<Object> MapQuest;
    };
    struct VehicleUI {};

    // The first made; a later one destroys its own object.
    static inline Ref<GameUI> Instance;
    static inline Ref<Object> instPlayerIcon;

    bool dontSetTimeScaleToZero = false;
    bool useDummyPlayerAndCamera = false;
    Ref<Object> dummyPlayer, dummyCamera;
    Ref<Object> playerOutline;
    Panels panels;
    MapUI mapUI;
    VehicleUI vehicleUI;
    // Faded out while the big map is open.
    std::vector<Ref<CanvasGroup>> canvasesToDisable;
    // What the mini map follows.
    Ref<Object> player, camera;
    float miniMapCamHeight = 0;
    bool isMinimapShow = false;

    void ShowBigMap(bool active);
    // Zoom: adds to the big map camera's (negative) orthographic size.
    void MapSize(float value);
    void UpdateCameraAndPlayer(Ref<Camera> newCam, Ref<Object> newPlayerTransform);
    void ShowMiniMapUI();
    void BoolOn();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool IsBigMapOpen() const;
};

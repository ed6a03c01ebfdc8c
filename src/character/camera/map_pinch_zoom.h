// Two fingers on the big map zoom it: spreading them zooms in. Put it on what shows while the map is open,
// so that the two thumbs of play never zoom a map that is away. With one finger or three it does nothing.
//
//     auto& pinch = bigMapPanel.Add<CameraZoomPinch>();
//     pinch.mapCamera = bigMapCamera;
#pragma once

#include "platform/scene/component.h"

class Camera;

class CameraZoomPinch : public Component {
public:
    float MouseZoomSpeed = 15;
    // Orthographic size per pixel that the fingers spread or close.
    float TouchZoomSpeed = .1f;
    float ZoomMinBound = .1f, ZoomMaxBound = 179.9f;
    Ref<Camera> mapCamera;

private:
    void OnUpdate() override;
};

#include "character/camera/map_pinch_zoom.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"

void CameraZoomPinch::OnUpdate() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.size() != 2 || !mapCamera) return;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    const float before = Length((a.position - a.delta) - (b.position - b.delta));
    const float now = Length(a.position - b.position);
    const float size = mapCamera->OrthographicSize - (before - now) * TouchZoomSpeed;
    // The map's size may be negative, which turns it about; it must not pass through 0, where it would
    // vanish and come back upside down.
    if (std::signbit(size) != std::signbit(mapCamera->OrthographicSize) || std::abs(size) < ZoomMinBound) {
        mapCamera->OrthographicSize = std::copysign(ZoomMinBound, mapCamera->OrthographicSize);
        return;
    }
    mapCamera->OrthographicSize = size;
}

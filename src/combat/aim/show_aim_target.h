// Markers over targets ahead: a picture on each enemy and traffic car in front of the camera, with its
// distance in metres beside it. Drawn straight on the screen each frame.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text_style.h"

class Camera;

class ShowAimTarget : public Component {
public:
    // Ahead of the camera enough to be marked at all (cosine of the angle off its forward).
    static constexpr float MarkedAhead = 0.5f;
    // Screen points from a marker to its distance label.
    static constexpr float LabelGap = 40;
    static constexpr Vec2 LabelSize{200, 30};

    // The tags whose objects are looked at. Only those tagged "Enemy" or "TrafficCar" are drawn.
    std::vector<std::string> targetShowAimTag{"EnemyTarget", "TrafficCarTarget"};
    // Least cosine of the angle off the camera's forward.
    float aimShowDirection = 0;
    // The lock-on pictures are kept for content; only the locked ones are drawn.
    Sprite TargetLockOnTexture, TargetLockedTexture;
    Sprite trafficCarTargetLockOnTexture, trafficCarTargetLockedTexture;
    Ref<Camera> CurrentCamera;
    // The interface style "yellow" of the distance labels.
    TextStyle yellow{.size = 20, .color = {1, 0.92f, 0.016f, 1}};

private:
    void OnLateUpdate() override;

    const Sprite* MarkerOf(const Object& target) const;
    void DrawMarker(const Object& target, const Sprite& marker);
};

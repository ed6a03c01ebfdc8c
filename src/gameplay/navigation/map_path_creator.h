// The route to the quest's next place, drawn twice each frame: once on the map, once along the roads. It
// follows the navigation mesh from the ground under the player's map marker to the target.
//
//     MapPathCreator::Instance->SetTarget(*marker);
//     MapPathCreator::Instance->HideLine();
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class LineRenderer;
struct NavPath;

class MapPathCreator : public Component {
public:
    static constexpr float HideInstructionsDelay = 4.5f;

    // The first made; a later one destroys its own object.
    static inline Ref<MapPathCreator> Instance;

    float wanderRadius = 15;
    Ref<LineRenderer> lineRenderer;
    Ref<LineRenderer> onRoadLineRenderer;
    Vec3 lineOffset, RoadlineOffset;
    // The player's map marker, found as play runs.
    Ref<Object> targetSphere;
    // No target, no route.
    Ref<Object> endTransform;
    std::vector<Vec3> wayPoint;
    // The ground under the marker, from the last ray that found it.
    Vec3 StartTransform{Infinity, 0, 0};
    float rayCastDistance = 200;
    LayerMask _LayerMask;
    bool moveCam = false;
    // The map's toggle only hides the lines.
    bool isTutorial = false;

    void SetTarget(Object& target);
    void HideLine();
    void mapToggle();
    void Delay();
    void hideInstructions();
    static Vec3 RandomNavSphere(Vec3 origin, float dist, LayerMask layermask);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Draw(const NavPath& path);
};

/*
 * Finds one path and writes its corners to two lines at two fixed heights; `HideLine` empties
 * both.
 */
#include "gameplay/navigation/map_navigation.h"

#include "gameplay/manager/game_manager.h"
#include "platform/navigation/navigation.h"
#include "platform/render/effects/line_renderer.h"

void MapNavigation::DoUpdate(Vec3 from, Vec3 to) {
    wayPoint.clear();
    wayPointPath.clear();
    // Any status but `None` is drawn, so a path that stops short counts too.
    const NavPath path = Navigation::FindPath(from, to);
    // No way there: the lines keep what they showed.
    if (path.status == NavPath::Status::None) return;
    for (Vec3 corner : path.corners) {
        // With the default offsets, a corner at (10, 3, 20) becomes (10, 0, 20) here and (10,
        // -115, 20) below.
        wayPointPath.push_back({corner.x, PathDrawOffset, corner.z});
        wayPoint.push_back({corner.x, MiniMapOffset, corner.z});
    }
    if (PathLineRenderer) PathLineRenderer->Points = wayPointPath;
    if (lineRenderer) lineRenderer->Points = wayPoint;
}

void MapNavigation::HideLine() {
    if (GameManager::Instance) GameManager::Instance->MapNavigationActive = false;
    for (const Ref<LineRenderer>& line : {lineRenderer, PathLineRenderer}) {
        if (line) line->Points.clear();
    }
}

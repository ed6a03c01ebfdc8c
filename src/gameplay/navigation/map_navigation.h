// A simpler route drawer: the same path twice, once at the mini map's height and once at a height for the
// streets. Each line keeps its corners' ground positions but takes the height that it is drawn at.
//
//     navigation.DoUpdate(hero.Position(), goal.Position());
#pragma once

#include <vector>

#include "platform/scene/component.h"

class LineRenderer;

class MapNavigation : public Component {
public:
    Ref<LineRenderer> lineRenderer, PathLineRenderer;
    std::vector<Vec3> wayPoint, wayPointPath;
    float MiniMapOffset = -115;
    float PathDrawOffset = 0;

    void DoUpdate(Vec3 from, Vec3 to);
    void HideLine();
};

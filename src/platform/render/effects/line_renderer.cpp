/*
 * Lays a ribbon through the points, giving each its place along the line.
 */
#include "platform/render/effects/line_renderer.h"

#include "platform/scene/object.h"

Ribbon LineRenderer::Lay() const {
    float length = 0;
    for (size_t i = 1; i < Points.size(); ++i) length += Distance(Points[i - 1], Points[i]);

    Ribbon ribbon(Style);
    float covered = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        if (i > 0) covered += Distance(Points[i - 1], Points[i]);
        // The share of the length covered so far: stretches of 1 and 3 give 0, 0.25 and 1.
        ribbon.Add(Local ? Self().PointToWorld(Points[i]) : Points[i], InverseLerp(0, length, covered));
    }
    return ribbon;
}

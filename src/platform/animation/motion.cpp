/*
 * Builds blends as plain data: a blend along one parameter becomes one over two, with its points
 * at y = 0 and no second parameter named.
 */
#include "platform/animation/motion.h"

Motion Blend1D(std::string parameter, const std::vector<BlendPoint<float>>& points) {
    std::vector<BlendPoint<Vec2>> onLine;
    for (const auto& [at, clip] : points) onLine.push_back({{at, 0}, clip});
    return Blend2D(std::move(parameter), "", std::move(onLine));
}

Motion Blend2D(std::string x, std::string y, std::vector<BlendPoint<Vec2>> points) {
    Motion blend;
    blend.points = std::move(points);
    blend.x = std::move(x);
    blend.y = std::move(y);
    return blend;
}

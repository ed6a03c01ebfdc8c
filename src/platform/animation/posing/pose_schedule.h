// Decides in which frames an animator poses. It asks where the cameras are, never what was drawn, so a run is
// the same drawn or not.
#pragma once

#include <vector>

#include "platform/scene/object.h"

class Model;

namespace animation {

class PoseSchedule {
public:
    // Out of sight, one frame in this many is still posed: the rules read muzzles and hands, and a cut of the
    // camera comes too late in its frame for the animators to know.
    static constexpr int UnseenInterval = 10;

    void Bind(const Object& root);
    bool IsDue(const Object& root);

private:
    void Review(const Object& root);

    std::vector<Ref<Model>> models;  // those with a skeleton
    // A cube of this size round the root holds the models; 0 while no frame may be skipped.
    float size = 0;
    Layer layer;
};

}  // namespace animation

// Applies root motion to an animator's object, when no rule has taken that over.
#pragma once

#include "platform/scene/object.h"

namespace animation {

class RootMover {
public:
    // `travel` is along the world's axes, `turn` about the object's own.
    void Move(Object& root, Vec3 travel, Quat turn);

private:
    // Whether the last frame had any travel.
    bool travelling = false;
};

}  // namespace animation

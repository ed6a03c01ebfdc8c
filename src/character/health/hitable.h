// The damage contract of the whole game, and the small interfaces through which the rope and the kick treat
// some objects specially. Find them with `Object::Get<IHitable>()`.
#pragma once

#include "platform/base/ref.h"

class Rigidbody;

namespace Zorvik {

// Anything that takes damage. `fire` marks a fire source.
class IHitable {
public:
    virtual ~IHitable() = default;
    virtual void ApplyDamage(float amount, bool fire) = 0;
};

// The rope yanks what carries this.
class IRopeDragable {
public:
    virtual ~IRopeDragable() = default;
    virtual Ref<Rigidbody> GetRigidBody() = 0;
    virtual void OnPush() = 0;
};

// Asked to hold still before a hit box knocks it back.
class IKickHelper {
public:
    virtual ~IKickHelper() = default;
    virtual void PauseForAWhile() = 0;
};

// Markers that nothing reads yet.
class IRopeClimbable {
public:
    virtual ~IRopeClimbable() = default;
};
class IRopeInteractable {
public:
    virtual ~IRopeInteractable() = default;
};

}  // namespace Zorvik

// What a `WayPointNavigator` steers: something that walks or drives to a point and says when it is there. The
// straight mover `CharacterNavigationController` is one; the passers-by's navigation-mesh walker is another.
//
//     mover.SetDestination(target.x, target.y, target.z);
//     if (mover.HasReachedDestination()) ...
#pragma once

class DestinationMover {
public:
    virtual ~DestinationMover() = default;

    // Heads there, and forgets that it had arrived.
    virtual void SetDestination(float x, float y, float z) = 0;
    virtual bool HasReachedDestination() const = 0;
};

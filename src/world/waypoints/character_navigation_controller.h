// Drives its object straight along its own forward direction towards a destination, turning as it goes,
// with no physics and no navigation mesh: traffic cars and passers-by on the way-points. After a brake it
// drives slowly for a number of frames, then at full speed again.
#pragma once

#include "platform/scene/component.h"

class CharacterNavigationController : public Component {
public:
    float MovementSpeed = 0;  // metres a second
    float StartingSpeed = 0;
    float RotationSpeed = 0;  // degrees a second
    float StopDistance = 0;
    Vec3 Destination{0};
    bool ReachedDestination = false;
    // Something is in the way: it does not move while this is set.
    bool HurdleAhead = false;
    bool Stopped = false;
    // Frames of slow driving left after a brake.
    int StopToMaxSpeedAccelaerationDelay = 0;
    int _StopToMaxSpeedAccelerationDelay = 0;
    bool EngineRunning = true;

    void SetDestination(float x, float y, float z);
    void KillPower();
    void RestartPower();
    void Brakes();
    void ResetAccelerationDelay();

private:
    void OnCreate() override;
    void OnUpdate() override;
    // Counts a frame of slow driving off while it has braked.
    float Speed();
};

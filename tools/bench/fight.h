// The bench's fight: the robot stands in the street where play begins, ringed by ten soldiers, and goes
// through its attacks in turn by their keys, as a player would: the fists, every special attack, then the
// rifle that a new player owns, taken from the weapon screen. A fallen soldier is replaced, so that ten are
// always fighting, and the robot cannot die, so that the fight lasts as long as the bench.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/ref.h"
#include "platform/math/vector.h"

class EnemyHealth;

class Fight {
public:
    static constexpr int Soldiers = 10;

    // Once the city has loaded: the robot to the start, the soldiers round it, the attacks' fan open.
    void Begin();
    // Before each frame, `seconds` into the fight.
    void Frame(float seconds);
    // One round of every attack.
    static float Seconds();

private:
    void KeepTheRing();
    void Press(float seconds);

    Vec3 middle;
    std::vector<Ref<EnemyHealth>> ring;
    uint32_t spawned = 0;
    size_t move = 0;
    float moveStart = 0;
    bool held = false;
};

// The flying forms' weapons and what carries their shots.
//
// A shot sets off along its forward at `speed`, free of gravity, and is gone after `life` seconds whether or
// not it met anything. What it does on arrival is another component's (an `ElementalHit`, which hurts by the
// tag road).
//
//     ball.Add<Rigidbody>(1.f);
//     ball.Add<FlyerShot>().speed = 40;
#pragma once

#include <vector>

#include "platform/scene/component.h"

class Animator;
class AudioSource;
class Launcher;

class FlyerShot : public Component {
public:
    float speed = 40;
    float life = 3;

private:
    void OnStart() override;
};

// A flying form's weapon: while its button is held it sets the animator's attack flag, and once the wind-up
// has passed the launchers fire at their own rates. Let go, the flag drops and the clip follows through.
// The launchers turn to what the aim assist has locked, when it lies ahead; otherwise they fire straight.

class FlyerWeapon : public Component {
public:
    const char* button = "FlyerFire";
    std::vector<Ref<Launcher>> launchers;
    Ref<Animator> animator;
    const char* attackFlag = "Attack";
    // Seconds from the press to the first shot.
    float windUp = .25f;
    // Heard at each press: a screech, a roar.
    Ref<AudioSource> cry;

    bool Attacking() const { return held; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Aim();

    bool held = false;
    double since = 0;
};

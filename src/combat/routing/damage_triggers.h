// Two triggers of fixed damage placed in the scene. `TriggerWithDestroy` routes whatever enters it by the tag
// road with its configured damage; `Destroydogs_hit`, the dogs' bite zone, nibbles at an enemy for as long as
// it stays inside.
//
//     zone.Add<SphereCollider>(3.f).MakeTrigger();
//     zone.Add<TriggerWithDestroy>().Damages = {500};
#pragma once

#include <vector>

#include "platform/scene/component.h"

class TriggerWithDestroy : public Component {
public:
    // Only the first is dealt.
    std::vector<int> Damages;

private:
    void OnTriggerEnter(Collider& other) override;
};

class Destroydogs_hit : public Component {
public:
    static constexpr int Bite = 1;

private:
    void OnTriggerEnter(Collider& other) override { Bites(other); }
    void OnTriggerStay(Collider& other) override { Bites(other); }

    static void Bites(Collider& other);
};

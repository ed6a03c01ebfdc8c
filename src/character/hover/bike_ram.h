// The hover bike's ram: a trigger round its nose that knocks down and hurts what it runs into at speed, by
// the tag road of the kick. Each target is hit once in `rehitTime`.
//
//     Object& nose = rig.AddChild("Ram").SetLayer(layers::Zone);
//     nose.Add<SphereCollider>(1.2f, Vec3(0, 0, 1.4f)).MakeTrigger();
//     nose.Add<BikeRam>().drive = rig.Get<VehicleMovement>();
#pragma once

#include <utility>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/component.h"

class VehicleMovement;

class BikeRam : public Component {
public:
    Ref<VehicleMovement> drive;
    // Metres a second along the bike's heading.
    float minRamSpeed = 8;
    int damage = 300;
    float push = 20;
    float rehitTime = 1;
    Event<> OnRam;

private:
    void OnTriggerEnter(Collider& other) override { Ram(other); }
    void OnTriggerStay(Collider& other) override { Ram(other); }

    void Ram(Collider& other);

    std::vector<std::pair<Ref<Object>, double>> lately;
};

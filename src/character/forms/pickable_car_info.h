// What stands parked in the city to be taken over: a car, the all-terrain vehicle, the helicopter or the
// wolf. Its trigger tells the gameplay manager that the hero is at it; the manager's take-over does the rest
// (take_over.cpp beside the manager).
//
//     auto& info = parked.Add<pickableCarinfo>();
//     info.ID = 3;
//     info.Name = "Red Car";
//     manager.allEnvPickable_Cars.push_back(info);
#pragma once

#include <string>

#include "character/forms/players.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

class pickableCarinfo : public Component {
public:
    // Unique among the parked objects.
    int ID = 0;
    // Shown in the offer.
    std::string Name;
    // On the pick button and in the offer.
    Sprite PLayerIcon;
    // The paint, which a taken-over car copies.
    MaterialPtr CarMaterial;
    TexturePtr CarTexture;
    bool isThisATVCar = false;
    bool isHelicopter = false;
    bool isWolf = false;

    // The forms that walk or drive up to a parked object; the flying ones and the later forms cannot.
    static bool CanTakeOver(Players form);
    // What the hero becomes by taking this one over.
    Players TakeOverForm() const;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

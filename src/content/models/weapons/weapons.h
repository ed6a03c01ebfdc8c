// What the hero can hold: three blades and bats, and four families of guns. Each is held with the right fist
// closed round the origin, points along +z and has its top up +y; `humanoid::Grip` turned a quarter down puts
// it in the hand. Real sizes, a few hundred triangles each, in the hero's palette with a touch of teal.
//
//     gun.AddChild("Model").Add<Model>(models::ServicePistol().model);
#pragma once

#include "platform/render/model_data.h"

namespace models {

struct HeldModel {
    const char* name;
    ModelData model;
    // A gun's muzzle, a blade's or a bat's far end.
    Vec3 tip;
    // Where the left hand holds it; for a pistol, round the right fist.
    Vec3 foreGrip;
};

HeldModel Katana();
HeldModel BaseballBat();
HeldModel FireAxe();

HeldModel ServicePistol();
HeldModel Revolver();
HeldModel HandCannon();

HeldModel CompactSmg();
HeldModel TacticalSmg();
HeldModel DrumSmg();

HeldModel PumpShotgun();
HeldModel DoubleBarrel();
HeldModel CombatShotgun();

HeldModel AssaultRifle();
HeldModel SniperRifle();
HeldModel RocketLauncher();

}  // namespace models

// The bodies of the city's armed people, for the templates that make them enemies: each adds a model, an
// animator and a gun with its muzzle flash and bullet spawner, and hands those parts back for the rules.
//
//     const population::ArmedBody body = population::SoldierBody(soldier, seed);
//     ai.Gun = body.Gun;
#pragma once

#include <cstdint>

#include "platform/base/ref.h"

class Animator;
class Model;
class Object;

namespace population {

struct ArmedBody {
    Ref<Model> Body;
    Ref<::Animator> Animator;
    Ref<Object> Gun;
    Ref<Object> GunMuzzle;
    // At the barrel's end, facing along it.
    Ref<Object> GunBulletSpawner;
};

ArmedBody SoldierBody(Object& soldier, uint32_t seed);
ArmedBody PolicemanBody(Object& policeman, uint32_t seed);
ArmedBody GangsterBody(Object& gangster, uint32_t seed);
// Twice a person's height. Their hands are their weapons: `Gun` and its parts sit on the right claw.
ArmedBody AuroraZetaBody(Object& boss);
ArmedBody MurderWitchBody(Object& boss);
// A hidden pistol on the right hand, for the passers-by who turn out to be armed.
ArmedBody ConcealedPistol(Object& person, const Ref<Model>& body, const Ref<::Animator>& animator);

}  // namespace population

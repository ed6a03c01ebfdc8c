// The bodies of the city's creatures: model, animator and the named children that their rules point at.
// Content adds the rules (health, AI) and wires them with what these return:
//
//     Object& dog = scene.Spawn("Dog");
//     const population::DogParts parts = population::DogBody(dog);
//     auto& ai = dog.Add<EnemyAIPre>();
//     ai.Dogs = true;
//     ai.GunBulletSpawner = parts.GunBulletSpawner;
//     ai.GunMuzzle = parts.GunMuzzle;
//
// Each body's animator is bound to nothing; bind its clip events to the rules once they are added.
#pragma once

#include "platform/scene/object.h"

class Animator;
class Image;
class Model;

namespace population {

struct DogParts {
    Model& body;
    Animator& animator;
    // At the mouth, facing ahead: where the bite lands from.
    Object& GunBulletSpawner;
    // A snap of the jaws, hidden until the bite.
    Object& GunMuzzle;
    // The dog lying dead, hidden; it falls over each time it is shown.
    Object& DeathDoll;
};

// A dog bites, so it needs no `TargetLine`, no `Gun` and no `GunHit`.
DogParts DogBody(Object& dog);

struct DragonParts {
    Model& body;
    Animator& animator;
    // At the mouth, facing ahead: the fire and the AI's shot ray start here.
    Object& GunBulletSpawner;
    // The glow in its throat as it breathes, hidden until then.
    Object& GunMuzzle;
    // The fire breath: a particle system that plays when asked.
    Object& Particles_Dragoen;
    Object& DeathDoll;
    // Its bar, high over its back, shown to the camera.
    Object& HealthCanvas;
    Image& HealthBar;
};

DragonParts DragonBody(Object& dragon);

}  // namespace population

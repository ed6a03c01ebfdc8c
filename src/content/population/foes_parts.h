// What every enemy of the city is made of, whatever its kind: a tag and a layer, a body that physics leaves
// upright, the range sphere that notices the hero, and the flash, beam and sparks of its shots.
#pragma once

#include "content/effects/enemy_fire.h"
#include "content/population/gun_parts.h"
#include "platform/scene/object.h"

class EnemyRangeAI;
class NavAgent;
class Rigidbody;

namespace foes::parts {

// Tagged for the damage routing, on the characters' layer, with a body of its own. A kinematic body is moved
// by its agent or its rules; tilting is never the physics' business.
Rigidbody& Stand(Object& enemy, const char* tag, bool kinematic = true);
// Walks on the navigation mesh at `pace`.
NavAgent& Feet(Object& enemy, float pace);
// The child whose trigger sphere tells the AI that the hero is near.
Object& Range(Object& enemy, float radius);
// The muzzle flash, the beam and the sparks of a shooter's gun, at `mouth`. The beam starts at the mouth.
void Gun(EnemyRangeAI& ai, Object& mouth, effects::GunKind kind);
// Hands the AI the gun that its body was built with.
void Aim(EnemyRangeAI& ai, const population::GunParts& gun);

}  // namespace foes::parts

// What is left when an enemy or a vehicle is beaten: the smoke of a damaged vehicle, the blast of a dying
// one, the burst at every kill, the spatter of a passer-by and the end of a foot enemy. Each plays when it is
// shown, and all but the smoke hide themselves when over, so a pool can show them again.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// Grey wisps from a damaged bonnet, for as long as it is shown.
void LightDamageSmoke(Object& object);
// Thick black smoke with flames licking through it, for as long as it is shown.
void HeavyDamageSmoke(Object& object);

// A vehicle's end: a car's explosion and a column of black smoke over its burning wreck. About 8 m
// across.
void VehicleExplosion(Object& object);

// Shown wherever something is destroyed: a puff of smoke, flying scrap and a flash, about 3 m across.
void DestructionBurst(Object& object);

// Dark red and oil-black drops that splash outwards and lie on the ground for a moment.
void Spatter(Object& object);

// A foot enemy going down: a red flash, sparks, scrap and a ring of smoke round it.
void FootEnemyDeath(Object& object);

}  // namespace effects

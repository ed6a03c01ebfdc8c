// The looks of the robot's area attacks and of its cloth change, round a hero standing at the object's
// origin and facing its forward. Each plays once when shown, and reaches about as far as its attack hurts.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// The ground smash's blow: a shock ring that runs out 15 m over the road, cracks of orange light, paving
// thrown up and a wall of dust.
void GroundSmashShock(Object& object);

// A storm cloud gathers overhead and bolt after bolt strikes the ground round the hero, each with a flash
// and a crackle of arcs, for about a second and a half.
void ThunderStrike(Object& object);

// Sea water wells up round the hero, and at the bite a shark's jaws of spray burst from the ground, with
// foam and a splash ring.
void SharkBurst(Object& object);

// A funnel of wind, dust and debris whirls up round the hero, and flings it all outwards at the end.
void TornadoWhirl(Object& object);

// The run smash's blow: the ground breaks open along a path 14 m ahead, glowing, throwing up rock.
void RunSmashTrail(Object& object);

// While the robot changes its look: a column of violet light, gold sparks spiralling up its body.
void ClothChangeGlow(Object& object);
// The change's blast: a white flash and a violet wave that runs out 20 m.
void ClothChangeBlast(Object& object);

}  // namespace effects

// What particles and ribbons are made of. All but the coin are white, and take their colour from the recipe.
//
// In daylight, added light washes out to white, so nearly everything here covers what is behind it. The solid
// looks match the models and are the cheapest to draw; they cannot fade, so let them shrink away.
#pragma once

#include "platform/render/effects/particle_recipe.h"

namespace effects::looks {

// Solid.

// A faceted ball in the scene's light: dust and smoke.
ParticleLook Puff();
// The same, shining by itself: fire.
ParticleLook Ember();
// An ember drawn out by the way that it covers in that many seconds.
ParticleLook Tongue(float seconds);
// A splinter of rubble.
ParticleLook Shard();
ParticleLook Coin();

// Blended: keep them small, few or brief.

// A soft spot of colour.
ParticleLook Haze();
// The same, adding light: only for a brief flash.
ParticleLook Flash();
// A four-pointed twinkle.
ParticleLook Star();
// A spiky star, for the instant of a blow.
ParticleLook Bang();
// A spark, drawn out like a `Tongue`.
ParticleLook Streak(float seconds);
// A circle lying on the ground.
ParticleLook GroundRing();
// A wall of light round its foot, which fades upwards.
ParticleLook Column();

// For ribbons: white-hot along the middle, and that colour at the edges.
MaterialPtr HotCore(Color edge);
// For ribbons: white, with soft edges.
MaterialPtr SoftBand();

}  // namespace effects::looks

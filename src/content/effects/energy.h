// Flames, beams and streaks: effects that last for as long as they are shown.
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// A thruster's flame about 1.6 m long, along its object's forward. `ParticleSystem::LifeScale` is its
// throttle.
void JetFlame(Object& object);

// A fire about 3 m across, under a column of smoke that leans with the wind.
void Blaze(Object& object);

// A `LineRenderer` with a white-hot core; a rule gives it its points.
Template Beam(Color color, float width = .4f);

// A `TrailRenderer` that tapers and fades behind a fist, a wing tip or a bullet.
Template MotionTrail(Color color, float width = .35f, float seconds = .35f);

}  // namespace effects

// What the hero's guns throw out: the flash at the muzzle, the tracer of a bullet, the trail of a flying one,
// the rocket with its smoke, and the blast where it lands. The hero's shots are gold and white, so they are
// never taken for the enemies' red lasers.
//
//     gun.muzzleFlash = gun.Self().AddHiddenChild("MuzzleFlash",
//     effects::HeroMuzzleFlash(.6f)).Get<ParticleSystem>();
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// `size` metres across. A launcher's also puffs smoke: the exhaust of the rocket leaving. Keep it hidden: the
// gun's `ParticleSystem::Play` shows it at each shot, and it hides itself again.
Template HeroMuzzleFlash(float size, bool smokes = false);

// A white-hot streak some metres long behind an object that its rule flies along its forward.
void Tracer(Object& object);
inline constexpr float TracerSeconds = .035f;
// A fainter, longer one behind a flying bullet.
void BulletTrail(Object& object);
inline constexpr float BulletTrailSeconds = .15f;

// The rocket in flight, pointing along its forward: its warhead, and flame and smoke for as long as it is
// shown. Its body and collider are its pool's business.
void Rocket(Object& object);
inline constexpr float RocketLength = .55f;

// Where a rocket lands: a fireball about 10 m across, with its bang. It hides itself when it is over, for its
// pool to hand out again.
void RocketBlast(Object& object);

}  // namespace effects

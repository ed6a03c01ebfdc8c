// What the city's enemies shoot with: the flash at the muzzle, the beam to where the shot lands, the sparks
// there, and the missiles, fireballs and fire breath of the heavier ones. Shots have to read in daylight from
// 30 m away, so beams are thick and white-hot down the middle, and every flash covers what is behind it.
//
//     body.GunMuzzle = &gun.AddHiddenChild("GunMuzzle", effects::MuzzleFlash(effects::GunKind::Laser));
#pragma once

#include "content/effects/kit/effect.h"

namespace effects {

// Robots and police fire red lasers, soldiers and gangsters bullets with a gold tracer, tanks and helicopters
// a cannon, the sky's gunships fireballs.
enum class GunKind { Laser, Rifle, Cannon, Fireball };

// Plays whenever it is shown, and hides itself a moment later: the rules show it at each shot.
Template MuzzleFlash(GunKind kind);

// A `LineRenderer` from the gun to where the shot lands; a rule sets its two points and shows it. It hides
// itself once the shot has been seen.
Template ShotBeam(GunKind kind);
inline constexpr float ShotBeamSeconds = .22f;

// Where a shot lands; for a rule to spawn and forget.
Template GunHit(GunKind kind);

// The smoke that pours from a missile in flight. It destroys the missile when its fuel runs out, so one that
// hits nothing does not fly on for ever.
void MissileExhaust(Object& missile);
inline constexpr float MissileFuelSeconds = 6;
// A missile striking home: a fireball about 3 m across; for a rule to spawn and forget.
void MissileBlast(Object& object);

// A gunship's fireball: a ball of flame about a metre across with a tail of fire, which burns out and
// destroys itself after a few seconds, whether or not it has hit anything.
void Fireball(Object& object);
inline constexpr float FireballSeconds = 3;

// A dragon's breath: a cone of flame some 12 m long along the object's forward. Keep it hidden: a rule's
// `ParticleSystem::Play` shows it for each breath, and it hides itself again after.
void FireBreath(Object& object);

}  // namespace effects

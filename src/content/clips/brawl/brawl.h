// How the street's fighters move: the hero's fists, feet, bat and blade, and the gang's blows, all read side
// on, as the secret mode's camera sees them. Each blow raises `BlowEvent` as it lands; the throw raises
// `ThrowEvent` with the name of what it lets go; a landing raises `LandEvent`; feet raise
// `clips::FootstepEvent`.
//
//     model.Add<Animator>(controllers::StreetHero());
#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/controller_builder.h"

namespace clips::brawl {

inline constexpr const char* BlowEvent = "Check4Hit";
inline constexpr const char* ThrowEvent = "SpawnProjectile";
inline constexpr const char* Thrown = "SpecialWeapon";
inline constexpr const char* LandEvent = "ShowDustEffectLand";
inline constexpr const char* ShakeEvent = "CamShake";

// Metres a second that the gaits cover, to match the fighters' speeds.
inline constexpr float HeroWalkSpeed = 3;
inline constexpr float GangWalkSpeed = 1.95f;

// Fists up, bouncing on the balls of the feet.
ClipPtr Stance();
// Stepping ahead with the guard up, at `speed`; played backwards it backs off.
ClipPtr GuardedWalk(float speed);
// Forearms up before the face.
ClipPtr Guard();
// The same, jolted by a blow that it stops.
ClipPtr Block();

// The hero's three punches, two kicks and the rest of its moves.
ClipPtr Uppercut();
ClipPtr FrontKick();
ClipPtr RoundKick();
ClipPtr FlyingKick();
// A lunge off the run with the right fist thrown ahead.
ClipPtr RunningPunch();
// A leap off the run, the right foot first.
ClipPtr RunningKick();
// Down on one knee, a hammer fist at a foe lying at the feet.
ClipPtr GroundPunch();
// A stamp at a foe lying at the feet.
ClipPtr GroundKick();
// Both hands on a bat, from over the right shoulder, down and across.
ClipPtr BatSwing();
// The special weapon flung overhand from the right hand.
ClipPtr Throw();
ClipPtr PickUp();

// Blows taken: in the face, and in the belly.
ClipPtr HitHigh();
ClipPtr HitLow();
// Knocked off the feet and thrown back, falling back, and landing on the back; then `clips::Lie`.
ClipPtr KnockedUp();
ClipPtr KnockedDown();
ClipPtr KnockedFlat();
// Struck while lying.
ClipPtr HitLying();

// The boss's two-fisted slam into the ground, and its wide swipe.
ClipPtr BossSlam();
ClipPtr BossSwipe();

}  // namespace clips::brawl

namespace controllers {

// The hero's: float "MovementSpeed"; bools "isGrounded", "Falling", "JumpInProgress", "JumpKickActive",
// "Run", "Defend" and "Death"; triggers "JumpUp", "Pickup", "Hit1", "Hit2", "KnockDown_Up",
// "KnockDown_Down", "KnockDown_End", "StandUp", and one for each of its attacks.
AnimatorControllerPtr StreetHero();
// The gang's and the boss's: float "MovementSpeed" (the squared speed, below zero backing off); bool
// "isDead"; triggers "Idle", "Defend", "Death", "GroundHit", the hits and knock-downs, and the attacks.
AnimatorControllerPtr StreetEnemy();

// Every attack trigger of the two, each with the state that it plays.
inline constexpr const char* HeroAttacks[] = {"Punch1",       "Punch2",      "Punch3",      "Kick1",
                                              "Kick2",        "JumpKick",    "GroundPunch", "GroundKick",
                                              "RunningPunch", "RunningKick", "BatSwing",    "Throw"};
inline constexpr const char* EnemyAttacks[] = {"Punch1", "Punch2", "Kick1", "Kick2", "BossSlam", "BossSwipe"};

}  // namespace controllers

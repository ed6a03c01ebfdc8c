// How the hero fights. Every attack starts and ends as `Standing` or `Upright` does, so it joins locomotion
// without a shuffle, and each has a wind-up, a blow and a follow-through that read from behind and above,
// where the third-person camera is. The moment of each blow is written down in
// `character/hub/robot_moves.h`, which the rules take their windows from; the clips raise no events of
// their own but footsteps.
//
//     b.State(moves::Combo[0].state, clips::Jab()).To(moves::Combo[1].state).If(moves::CanDoCombat)
#pragma once

#include "content/clips/humanoid/locomotion.h"
#include "platform/animation/clip.h"

namespace clips {

// Fists and feet: a left jab, a right cross, a right knee and a spinning kick of the left leg.
ClipPtr Jab();
ClipPtr Cross();
ClipPtr Knee();
ClipPtr SpinKick();

// With a blade or a bat in the right hand: across from the right, back from the left, and down from above
// with both hands.
ClipPtr Slash();
ClipPtr BackSlash();
ClipPtr Overhead();

// The upper body with a gun: held low and ready, and raised to the eye. Only the chest and what hangs from it
// are meant to play these.
enum class Grip { Pistol, TwoHanded, Launcher };
ClipPtr HoldGun(Grip grip);
ClipPtr AimGun(Grip grip);
// The left hand pulls the magazine, takes another from the belt and slaps it home.
ClipPtr ReloadGun();

// The special attacks, full-body.
// A crouch, a leap and a two-fisted slam into the ground.
ClipPtr RodeSmash();
// Both arms thrown up to the sky, held there while the lightning falls.
ClipPtr Thunder();
// Down low, then a lunge up out of the crouch, arms first, like a shark breaching.
ClipPtr Shark();
// Arms out, spinning twice on the spot and rising with the spin.
ClipPtr Tornado();
// Head down, a few charging strides that travel, and a shoulder thrown into whatever is ahead.
ClipPtr RunSmash(const Sounds& sounds = {});
// A chambered right leg snapped out high ahead, the body leaning back behind it.
ClipPtr SuperKick();
// One arm reaching out with the fingers spread, then drawing the catch in.
ClipPtr Attrection();
// Both hands lit at the hips, the left drawn back to throw; `FireBallThrow` begins where it ends.
ClipPtr FireBall();
// The left hand throws, then the right, early in the clip.
ClipPtr FireBallThrow();
// Feet apart, both palms pushed ahead to pour out the flame.
ClipPtr FireTorch();
// Sprinting on the spot, leaning into it, as the missiles go.
ClipPtr RunAttack();
// Arms sweeping up in a wide circle to turn the sky.
ClipPtr WeatherAttack();
// Curled up, then bursting open with the arms flung wide.
ClipPtr ChangeCloth();

// The head held forward and level, for the laser eye's stare; a layer on the head only, so the hero walks.
ClipPtr Stare();

}  // namespace clips

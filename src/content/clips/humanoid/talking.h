// How the cut scenes' people talk: a hand that makes its point, both hands spread to explain, a phone held to
// the ear, an arm thrown out towards the target, a fist pumped for the attack, a wave hello and a case handed
// over. The talks loop, so that a speaker goes on until the next cue.
//
//     actor.Add<Animator>(controllers::Talker());
//     actor.Get<Animator>()->SetTrigger("TalkA");
#pragma once

#include "platform/animation/clip.h"
#include "platform/animation/controller_builder.h"

namespace clips {

ClipPtr TalkGesture();
ClipPtr TalkExplain();
// The right hand at the ear.
ClipPtr TalkOnPhone();
// The right arm thrown out ahead and held.
ClipPtr PointAhead();
ClipPtr PumpFist();
ClipPtr WaveHello();
// Both arms out ahead, as if holding a case there, then back.
ClipPtr HandOver();

}  // namespace clips

namespace controllers {

// Starts in "Idle". Triggers "TalkA", "TalkB", "TalkC" (on the phone), "AttackPointer", "Attack", "Walk",
// "Wave", "HandOver" and "Idle" each go to the state of the same name; the wave and the hand-over return to
// idle. A walker that a timeline moves wants its root motion off.
AnimatorControllerPtr Talker();

}  // namespace controllers

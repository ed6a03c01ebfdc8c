// The game's one clock. The runtime advances it; everything else reads it. All values are seconds.
#pragma once

#include <cstdint>

namespace Time {

inline constexpr float PhysicsStep = 0.02f;
// How far a sum of frames may fall short by rounding: without it 0.5 s could take 31 frames.
inline constexpr double Tolerance = 1e-4;

// Which of the two times a wait, a tween or an animator follows.
enum class Base { Game, Real };

// The frame's length in game time; `PhysicsStep` inside a physics step.
float Delta();
// The frame's length whatever the time scale.
float RealDelta();
float Delta(Base base);

// Since the start of the run. Doubles, because a float loses whole frames after some hours.
double Now();
double RealNow();
double Now(Base base);
// Whether `moment` has come, forgiving the rounding of many summed frames.
bool Reached(double moment, Base base = Base::Game);

// 0 pauses: no physics step runs, and per-frame steps run with a `Delta` of 0.
float Scale();
void SetScale(float scale);
// A full-screen advert holds the game: as at scale 0, whatever the rules make the scale meanwhile, and
// silent.
bool IsHeld();
// Held, or at scale 0.
bool IsStopped();

bool InPhysicsStep();

// Counts from 1 in the first frame.
int64_t Frame();

}  // namespace Time

// The runtime's side of the clock.
namespace frame_clock {

void BeginFrame(double realSeconds);
void SetHeld(bool held);
// Follows input, so that a tap on "pause" stops this very frame.
void AdvanceGameTime();
// True while another physics step is owed in this frame; each true is followed by `EndPhysicsStep`.
bool BeginPhysicsStep();
void EndPhysicsStep();
// In a physics step: the share of this frame that lies after the step's end, 0..1.
float ShareAfterPhysicsStep();
// How far the present lies between the last physics step and the next, 0..1.
float StepFraction();

}  // namespace frame_clock

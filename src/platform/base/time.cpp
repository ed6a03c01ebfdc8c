/*
 * Keeps game time and real time side by side and pays out fixed physics steps from a balance of
 * owed time. `BeginFrame` caps the real length of the frame, and `AdvanceGameTime` applies hold
 * and scale to it and adds the result to the balance. `BeginPhysicsStep` then takes one step at a
 * time until too little is left. The readers in `Time` look at the same per-run clock.
 */
#include "platform/base/time.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/base/per_run.h"
#include "platform/math/scalar.h"

namespace {

constexpr double StepSeconds = 0.02;
constexpr int MostStepsPerFrame = 5;
// A longer frame (a scene load, a stall) slows the game down instead of making it leap.
constexpr double LongestFrame = StepSeconds * MostStepsPerFrame;
using Time::Tolerance;

struct Clock {
    int64_t frame = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    double delta = 0;
    double realDelta = 0;
    double owedToPhysics = 0;
    bool held = false;
    bool inPhysicsStep = false;
};

Clock& TheClock() { return PerRun<Clock>(); }

}  // namespace

namespace Time {

float Delta() { return TheClock().inPhysicsStep ? PhysicsStep : static_cast<float>(TheClock().delta); }
float RealDelta() { return static_cast<float>(TheClock().realDelta); }
float Delta(Base base) { return base == Base::Real ? RealDelta() : Delta(); }

double Now() { return TheClock().now; }
double RealNow() { return TheClock().realNow; }
double Now(Base base) { return base == Base::Real ? RealNow() : Now(); }
bool Reached(double moment, Base base) { return Now(base) + Tolerance >= moment; }

float Scale() { return TheClock().scale; }

void SetScale(float scale) {
    // NaN and infinity are refused too, and the scale in force stays.
    if (!std::isfinite(scale) || scale < 0) return Log::Error("{} is not a time scale", scale);
    TheClock().scale = scale;
}

bool IsHeld() { return TheClock().held; }
bool IsStopped() { return IsHeld() || Scale() == 0; }

bool InPhysicsStep() { return TheClock().inPhysicsStep; }

int64_t Frame() { return TheClock().frame; }

}  // namespace Time

namespace frame_clock {

void BeginFrame(double realSeconds) {
    Clock& clock = TheClock();
    ++clock.frame;
    clock.realDelta = std::min(realSeconds, LongestFrame);
    clock.realNow += clock.realDelta;
}

void SetHeld(bool held) { TheClock().held = held; }

void AdvanceGameTime() {
    Clock& clock = TheClock();
    clock.delta = clock.held ? 0 : clock.realDelta * clock.scale;
    clock.now += clock.delta;
    // At scale 10 a frame of 0.1 s moves `now` by 1 s but owes physics only 0.1 s.
    clock.owedToPhysics += std::min(clock.delta, LongestFrame);
    // Under a whole step more than five, so that a pause in mid-frame cannot bank a sixth.
    clock.owedToPhysics = std::min(clock.owedToPhysics, LongestFrame + StepSeconds - 2 * Tolerance);
}

bool BeginPhysicsStep() {
    Clock& clock = TheClock();
    // The tolerance lets 0.01995 s buy a step; the balance drops to -0.00005 and the next frame
    // makes it up.
    if (Time::IsStopped() || clock.owedToPhysics + Tolerance < StepSeconds) return false;
    clock.owedToPhysics -= StepSeconds;
    clock.inPhysicsStep = true;
    return true;
}

void EndPhysicsStep() { TheClock().inPhysicsStep = false; }

float ShareAfterPhysicsStep() {
    // If 0.03 s is still owed after a step in a frame of 0.05 s, the share is 0.6.
    return InverseLerp(0, static_cast<float>(TheClock().delta), static_cast<float>(TheClock().owedToPhysics));
}

float StepFraction() {
    // Clamped because the balance can be a hair below zero, or several steps high when time stops
    // in mid-frame.
    return static_cast<float>(std::clamp(TheClock().owedToPhysics / StepSeconds, 0.0, 1.0));
}

}  // namespace frame_clock

#include "content/clips/humanoid/shooting.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

constexpr float MuzzleOff = .2f;

Posture PistolAim() {
    return Standing() + Torso({.twist = -10}) + Head({.twist = 10}) +
           Arm(Right, {.forward = 90, .across = 8, .elbow = 4}) +
           Arm(Left, {.forward = 10, .out = 8, .elbow = 20});
}

Posture RifleAim() {
    return Standing() + Hips({.twist = 25}) + Torso({.bend = 4, .twist = -20}) +
           Head({.bend = 4, .twist = -5}) +
           Arm(Right, {.forward = 70, .out = 30, .across = 10, .elbow = 60}) +
           Arm(Left, {.forward = 85, .across = 30, .elbow = 25});
}

// The gun jumps up and the shoulders take it.
Posture Recoil() {
    return Torso({.bend = -5}) + Head({.bend = -3}) + Arm(Right, {.forward = 14, .elbow = 12});
}

// A loop comes back to its first key by itself: a key at its end would stand on the next lap's start.
ClipPtr Shooting(Posture aim, float seconds) {
    return Perform(Clip::Loop(seconds)
                       .Raise(0, clips::GunMuzzleOnEvent)
                       .Raise(MuzzleOff, clips::GunMuzzleOffEvent))
        .Key(0, aim)
        .Key(.12f, aim + Recoil())
        .Key(.5f, aim)
        .Finish();
}

}  // namespace

ClipPtr clips::DrawGun() {
    return BuiltOnce([] {
        const Posture reach =
            Standing() + Torso({.twist = 12}) + Arm(Right, {.forward = -20, .out = 15, .elbow = 70});
        return Perform(Clip::Once(.5f)).Key(0, Standing()).Key(.4f, reach).Key(1, PistolAim()).Finish();
    });
}

ClipPtr clips::ShootPistol() {
    return BuiltOnce([] { return Shooting(PistolAim(), .6f); });
}

ClipPtr clips::ShootRifle() {
    return BuiltOnce([] { return Shooting(RifleAim(), .45f); });
}

#include "content/clips/humanoid/shooting.h"

#include "content/clips/humanoid/poses.h"

using namespace poses;

namespace {

constexpr float MuzzleOff = .2f;
// Seconds from shot to shot: aimed shots, which a hero can run from.
constexpr float PistolCadence = 1.2f, RifleCadence = 1;

// Arms are written on top of `Standing`'s, which hang them a little bent: these straighten what must point.
Posture PistolAim() {
    return Standing() + Torso({.twist = -10}) + Head({.twist = 10}) +
           Arm(Right, {.forward = 97, .across = 4, .elbow = -26}) +
           Arm(Left, {.forward = 10, .out = 8, .elbow = 20});
}

// The right forearm lies level along the barrel; the left hand holds it further out.
Posture RifleAim() {
    return Standing() + Hips({.twist = 25}) + Torso({.bend = 4, .twist = -20}) +
           Head({.bend = 4, .twist = -5}) +
           Arm(Right, {.forward = 43, .out = 20, .across = 10, .elbow = 27}) +
           Arm(Left, {.forward = 83, .across = 30, .elbow = -13});
}

// The gun jumps up and the shoulders take it.
Posture Recoil() { return Torso({.bend = -4}) + Head({.bend = -3}) + Arm(Right, {.forward = 8, .elbow = 8}); }

ClipPtr Shooting(Posture aim, float seconds) {
    return Perform(Clip::Loop(seconds)
                       .Raise(0, clips::GunMuzzleOnEvent)
                       .Raise(MuzzleOff, clips::GunMuzzleOffEvent))
        .Key(0, aim)
        .Key(.06f, aim + Recoil())
        .Key(.3f, aim)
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
    return BuiltOnce([] { return Shooting(PistolAim(), PistolCadence); });
}

ClipPtr clips::ShootRifle() {
    return BuiltOnce([] { return Shooting(RifleAim(), RifleCadence); });
}

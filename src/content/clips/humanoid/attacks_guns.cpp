// The hero's upper body with a gun. These play on a layer over the chest, so only the torso, arms and head
// matter; the legs keep running beneath. The aims hold the gun level with the eye, straight ahead, where the
// hand's inverse kinematics takes over.
#include "content/clips/humanoid/attacks.h"
#include "content/clips/humanoid/poses.h"

using namespace poses;
using clips::Grip;

namespace {

// A breath a second, so that a held gun is not dead still.
ClipPtr Breathing(const Posture& pose) {
    const Posture breath = Torso({.bend = -2}) + Head({.bend = 1}) + Arm(Both, {.forward = 2});
    return Perform(Clip::Loop(1.6f)).Key(0, pose).Key(.5f, pose + breath).Finish();
}

Posture Held(Grip grip) {
    switch (grip) {
        case Grip::Pistol:
            return Standing() + Arm(Right, {.forward = 38, .out = 6, .across = 10, .elbow = 42});
        case Grip::TwoHanded:
            return Standing() + Torso({.twist = -8}) + Arm(Right, {.forward = 22, .out = 18, .elbow = 62}) +
                   Arm(Left, {.forward = 48, .across = 38, .elbow = 72});
        case Grip::Launcher:
            return Standing() + Torso({.twist = -6}) + Arm(Right, {.forward = 25, .out = 25, .elbow = 95}) +
                   Arm(Left, {.forward = 40, .across = 30, .elbow = 60});
    }
    return Standing();
}

Posture Aimed(Grip grip) {
    switch (grip) {
        case Grip::Pistol:
            return Standing() + Torso({.twist = -10}) + Head({.twist = 10}) +
                   Arm(Right, {.forward = 97, .across = 4, .elbow = -26}) +
                   Arm(Left, {.forward = 10, .out = 8, .elbow = 20});
        case Grip::TwoHanded:
            return Standing() + Torso({.bend = 4, .twist = -20}) + Head({.bend = 4, .twist = 15}) +
                   Arm(Right, {.forward = 43, .out = 20, .across = 10, .elbow = 27}) +
                   Arm(Left, {.forward = 83, .across = 30, .elbow = -13});
        case Grip::Launcher:
            // The tube on the right shoulder, the head down beside it to sight along it.
            return Standing() + Torso({.twist = -18}) + Head({.bend = 8, .twist = 12, .tilt = 10}) +
                   Arm(Right, {.forward = 50, .out = 30, .across = 10, .elbow = 40}) +
                   Arm(Left, {.forward = 80, .across = 35, .elbow = 20});
    }
    return Standing();
}

}  // namespace

ClipPtr clips::HoldGun(Grip grip) {
    return BuiltOnce([](Grip grip) { return Breathing(Held(grip)); }, grip);
}

ClipPtr clips::AimGun(Grip grip) {
    return BuiltOnce([](Grip grip) { return Breathing(Aimed(grip)); }, grip);
}

ClipPtr clips::ReloadGun() {
    return BuiltOnce([] {
        // The gun brought in across the chest and tipped over, so that the magazine faces the left hand.
        const Posture gun = Held(Grip::TwoHanded) + Torso({.bend = 8}) + Head({.bend = 28, .twist = -12}) +
                            Arm(Right, {.forward = -12, .across = 25, .elbow = 25, .palmDown = 55});
        const Posture pull = gun + Arm(Left, {.forward = 30, .across = 20, .elbow = 40});
        const Posture belt =
            gun + Arm(Left, {.forward = -12, .out = 14, .across = 0, .elbow = 55, .wrist = 20});
        const Posture slap =
            gun + Arm(Left, {.forward = 42, .across = 40, .elbow = 65}) + Torso({.twist = -6});
        return Perform(Clip::Once(1.3f))
            .Key(0, Held(Grip::TwoHanded))
            .Key(.15f, gun)
            .Key(.3f, pull)
            .Key(.48f, belt)
            .Key(.68f, pull)
            .Key(.76f, slap)
            .Key(.88f, gun)
            .Key(1, Held(Grip::TwoHanded))
            .Finish();
    });
}

/*
 * Poses the bike by keying its chassis bone alone, while the rider gets a separate animator with
 * one looping pose. Key times are fractions of a clip's length. Triggers move the bike between its
 * looping states, and each stunt plays once and then hands over to driving.
 */
#include "content/clips/hero/hover_bike.h"

#include "content/clips/humanoid/poses.h"
#include "content/models/kit/built_once.h"
#include "content/models/vehicles/hover_bike.h"

namespace {

using namespace hover_bike_clips;
using bones::BikeChassis;

// First and last keys match, so the loop closes without a jump; the bob peaks after one second of
// the two.
Clip Resting() { return Clip::Loop(2).Move(BikeChassis, {{0, {}}, {.5f, {0, .04f, 0}}, {1, {}}}); }

Clip Driving() {
    return Clip::Loop(.5f)
        .Move(BikeChassis, {{0, {}}, {.5f, {0, .015f, 0}}, {1, {}}})
        .Rotate(BikeChassis, {{0, {-2, 0, 0}}, {.5f, {-2.6f, 0, .4f}}, {1, {-2, 0, 0}}});
}

Clip Reversing() {
    return Clip::Loop(1).Rotate(BikeChassis, {{0, {3, 0, 0}}, {.5f, {4, 0, 0}}, {1, {3, 0, 0}}});
}

// The nose up, held on the tail, and down again.
Clip WheelieStunt() {
    // The tail stand runs from .35 to .98 seconds, sinking from 38 to 32 degrees before the drop.
    return Clip::Once(1.4f)
        .Rotate(BikeChassis, {{0, {}}, {.25f, {-38, 0, 0}}, {.7f, {-32, 0, 0}}, {1, {}}})
        .Move(BikeChassis, {{0, {}}, {.25f, {0, .35f, -.3f}}, {.7f, {0, .3f, -.3f}}, {1, {}}});
}

// A full roll about the bike's length, up in the air.
Clip BarrelRollStunt() {
    // The roll fills the middle .77 seconds, so the bike is upside down at the top of its rise.
    // Ending on 360 leaves it upright.
    return Clip::Once(1.1f)
        .Rotate(BikeChassis, {{0, {}}, {.15f, {}}, {.85f, {0, 0, 360}}, {1, {0, 0, 360}}})
        .Move(BikeChassis, {{0, {}}, {.5f, {0, 1.2f, 0}}, {1, {}}});
}

// A flat spin on the spot of air above the road.
Clip SpinStunt() {
    // The turn is complete at .8 seconds, and the bike sinks the rest of the way with its heading
    // held.
    return Clip::Once(1)
        .Rotate(BikeChassis, {{0, {}}, {.8f, {0, 360, 0}}, {1, {0, 360, 0}}}, Interpolation::Smooth)
        .Move(BikeChassis, {{0, {}}, {.4f, {0, .7f, 0}}, {1, {}}});
}

}  // namespace

AnimatorControllerPtr controllers::HoverBike() {
    return BuiltOnce([] {
        ControllerBuilder b;
        b.Float("DriveAnimSpeed")
            .Trigger("StartDrive")
            .Trigger("DriveEnd")
            .Trigger("Reverse")
            .State("Idle", Resting())
            .To("Driving")
            .If("StartDrive")
            .To("Reversing")
            .If("Reverse")
            .State("Driving", Driving())
            .To("Idle")
            .If("DriveEnd")
            .State("Reversing", Reversing())
            .To("Driving")
            .If("StartDrive")
            .To("Idle")
            .If("DriveEnd");
        // A stunt begun at rest also ends in "Driving", so it takes "DriveEnd" to bring the bike
        // back to "Idle".
        b.State(Wheelie, WheelieStunt()).EnteredBy(Wheelie).To("Driving");
        b.State(BarrelRoll, BarrelRollStunt()).EnteredBy(BarrelRoll).To("Driving");
        b.State(Spin, SpinStunt()).EnteredBy(Spin).To("Driving");
        return b.Build();
    });
}

AnimatorControllerPtr controllers::HoverBikeRider() {
    return BuiltOnce([] {
        using namespace poses;
        // The head's -26 offsets most of the torso's 32, which keeps the face up over the crouch.
        const Posture seated = Upright() + Leg(Both, {.forward = 80, .out = 22, .knee = 100, .point = 20}) +
                               Torso({.bend = 32}) + Head({.bend = -26}) +
                               Arm(Both, {.forward = 62, .out = 14, .elbow = 48, .palmDown = 80});
        // Built on the seated pose, so changes to that carry over; the bend becomes 36.
        const Posture low = seated + Torso({.bend = 4}) + Weight({0, -.015f, 0});
        const ClipPtr riding = Perform(Clip::Loop(1.2f)).Key(0, seated).Key(.5f, low).Key(1, seated).Finish();
        return Playing(riding);
    });
}

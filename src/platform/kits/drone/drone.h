// A flyer that hovers: its flight on a rigid body, the camera that follows it, and its rotors or wing beats.
// It climbs and sinks, turns on the spot, leans into the way it goes and comes to rest in the air when
// let go. Eight feeds steer it, each 0 or 1; what sets them is the game's business.
//
//     auto& flight = rig.Add<DroneFlight>();          // beside a Rigidbody
//     flight.customFeed[DroneFlight::Forward] = 1;
//     // each physics step the owner runs the movement steps in order, each frame the animation steps:
//     flight.ReadVelocity(); flight.ClampSpeed(); flight.InputSettings(); ...
//
// The steps are separate so that a game may run them at its own points of the loop, or skip the movement
// while a recorded flight (`recordedFlight`) carries the body instead.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

class Animator;
class Rigidbody;

class DroneFlight : public Component {
public:
    enum Feed : uint8_t { Forward, Backward, Leftward, Rightward, Upward, Downward, RotateLeft, RotateRight };
    static constexpr int FeedCount = 8;

    std::array<float, FeedCount> customFeed{};
    // The heading, degrees about the up axis; 0 looks along +z.
    float currentYRotation = 0;
    // While on, the movement steps leave the body to a recorded flight.
    bool recordedFlight = false;

    // Metres a second ahead, aside, up and down; degrees a second of turn.
    float forwardSpeed = 22;
    float sideSpeed = 12;
    float climbSpeed = 9;
    float turnSpeed = 100;
    // How quickly a held feed reaches its speed, and a free axis comes to rest, per second.
    float acceleration = 2.5f;
    float drag = 2;
    // Let go of up or down, it stops within a metre or two.
    float climbBrake = 6;
    // No faster than this along the ground, whatever pushed it.
    float maxSpeed = 30;
    // Degrees of lean into the way it goes, at full speed, and of bank into a turn.
    float tilt = 14;
    float bank = 10;
    // With a camera, the forward feed goes the way the camera looks rather than the way the flyer faces.
    bool cameraRelative = false;
    Ref<Object> relativeTo;
    // The animator's float that hears the speed along the ground, and a looping engine whose pitch follows
    // it.
    const char* speedParameter = "Speed";
    Ref<AudioSource> engine;

    // Metres a second along the ground, as last read.
    float GroundSpeed() const;
    Vec3 Velocity() const { return velocity; }
    // The feeds as axes: ahead, aside (right), up, turn (right), each -1..1.
    float Ahead() const { return Pair(Forward, Backward); }
    float Aside() const { return Pair(Rightward, Leftward); }
    float Lift() const { return Pair(Upward, Downward); }
    float Turn() const { return Pair(RotateRight, RotateLeft); }
    bool AnyFeed() const;

    void SetUpFlight();
    // The physics step's, in this order.
    void ReadVelocity();
    void ClampSpeed();
    void InputSettings();
    void UpDownMovement();
    void LeftRightMovement();
    void RotationMovement();
    void ForwardMovement();
    void HoverAndRotation();
    // The frame's.
    void AnimationStep();
    void SoundStep();
    void CameraRelativeInput();

private:
    float Pair(Feed plus, Feed minus) const;
    float Approach(float now, float wanted) const;

    Ref<Rigidbody> body;
    Ref<Animator> animator;
    // In the heading's frame: x to the right, y up, z ahead.
    Vec3 velocity{0};
    Vec3 local{0};
    float inputHeading = 0;
    float turnedTo = 0;
    float ahead = 0, aside = 0, lift = 0, turn = 0;
    float turning = 0;
};

// The camera of a flyer: behind and above it, or at its eye, turning after its heading with a lag and
// pulling back as it speeds up. It follows the first of `drones` that is shown.
class DroneFollowCamera : public Component {
public:
    std::vector<Ref<Object>> drones;
    bool firstPerson = false;
    float distance = 9;
    float height = 3.5f;
    // Looks at this far above the drone's origin; the first-person eye sits there too.
    float lookHeight = 1.5f;
    float turnDamping = 3;
    // Metres further back at full speed.
    float zoomOut = 5;
    float zoomDamping = 1.5f;
    // What the camera may not pass through: it comes in front of a wall between it and the drone.
    LayerMask blockers;
    float wallMargin = .4f;

    Ref<Object> Controlled() const { return controlled; }
    void SetUpCamera();
    void ThirdPersonFollow();
    void FirstPersonFollow();
    void ZoomStep();
    void ChooseDroneToControl();
    // Straight behind the drone, as when it has just come.
    void SnapBehind();

protected:
    // Places the camera between physics steps, on the drone where it is drawn.
    void OnLateUpdate() override;

private:
    Ref<Object> controlled;
    float heading = 0;
    float zoom = 0;
};

// What spins or beats with the throttle: rotors about their axes, and an animator's speed for wings. The
// throttle rises with any feed and settles to a hover's when none is held; sinking eases it.
class DronePropellers : public Component {
public:
    struct Rotor {
        Ref<Object> part;
        Vec3 axis{0, 1, 0};
        // Degrees a second at a hover's throttle, and at full.
        float idle = 900;
        float full = 1800;
    };
    std::vector<Rotor> rotors;
    // Wings beat at these many times the clips' pace at a hover's throttle and at full.
    float beatAtRest = 1;
    float beatAtFull = 1.6f;
    float hoverThrottle = .5f;
    float spinUp = 2;

    float Throttle() const { return throttle; }
    void SetUpPropellers();
    void PropellerInput();
    void SpeedDifferential();

private:
    Ref<DroneFlight> flight;
    Ref<Animator> wings;
    float wanted = 0;
    float throttle = 0;
};

// The hero's rope. One press shoots it along the aim assist's ray: at a building the hero is pulled through
// the air to the wall and clings there; at a car, an enemy or a passer-by it hooks the target and, a moment
// later, yanks it towards the hero. Clinging, the hero climbs with the stick (root motion), climbs over the
// top edge, jumps off, or shoots again to push off and swing on.
//
// Content sets `actualRope` (whose object carries the rope sound's source), `climbingSensor`, `ropeForce`
// and the line's durations, and lists the ability in the hub's `allAbilities`. The animator needs the states
// "rope_drag", "rope_Flying", "JumpFromWall", the triggers "ropeFlyCancel", "climbUpSprint",
// "climbUpNormal", the bool "isClimbing" and the floats "forward" and "strafe".
#pragma once

#include "character/hub/character_ability.h"
#include "core/layers.h"
#include "platform/physics/physics.h"

class Rigidbody;

namespace Zorvik {

class ClimbingSensors;
class Rope;

enum class RopeShootState { FlyStarting = 0, DragStarting = 1, Flying = 2, Default = 3 };

class RopeClimbingAbility : public CharacterAbility {
public:
    // Metres of the aim ray.
    float ropeCheckDistance = 250;
    Ref<Rope> actualRope;
    // A rope is out: being shot, hooked or flying.
    bool ropeIsActive = false;
    // The anchor. Its object is the body's when the collider belongs to one.
    RaycastHit target;
    // From a moving target's origin to where the rope holds it.
    Vec3 movingTargetOffset{0, 0.5f, 0};
    float ropeExpandTime = 0.5f;
    float ropeStaraighteningTime = 0.5f;
    // Game time at which the current stage began.
    double startTime = 0;
    // Metres a second at which a yanked body flies at the hero.
    float forceToPull = 20;
    // Seconds between hooking and yanking.
    float dragDelay = 1.2f;
    // Seconds between hooking a building and the pull.
    float flyStartDelay = 0.4f;
    // What the rope and the wall casts hit: never the hero itself.
    LayerMask ropeLayerMask{layers::Ground, layers::Buildings, layers::Props, layers::Characters};
    RopeShootState ropeState = RopeShootState::Default;
    // The pull's impulse, and the push off a wall.
    float ropeStartForce = 300;
    // The flight's speed is this times the step time, in metres a second.
    float ropeForce = 500;
    // A wall whose normal is this close to vertical, or closer, cannot be clung to (|normal · up|).
    float climbDotParameter = 0.5f;
    // This ability's own flight, not the hub's.
    bool isFlying = false;
    bool isClimbing = false;
    float ropeResetTime = 0.8f;
    // Seconds that a shot from a wall waits, so the push off can carry the hero clear.
    float extraDelayForReshoot = 0.8f;
    // Seconds left before the rope is cast.
    float shootDelay = 0;
    bool hasWall = false;
    bool climbToTop = false;
    Ref<ClimbingSensors> climbingSensor;
    // Set to 1 s at each press; counts down while clinging. Climbing waits for it.
    float climbingDelay = 0;
    bool ropeInput = false;
    bool jumpInput = false;
    float horizontal = 0;
    float vertical = 0;
    bool sprintInput = false;

    // What a press of the rope button does.
    void RopeButtonClick();
    // The gun and the melee weapon hide on false and show again on true.
    void ShowHideWeapon(bool val);
    bool IsClimbAngle(Vec3 normal) const;
    // From the rig to the anchor, of length 1.
    Vec3 targetDirection() const;
    // Turns the rig towards the anchor, staying upright.
    void LookAtTargetPoint();

    void FixedUpdateSteps() override;
    void UpdateAnimator() override;
    void OnAnimatorMoveStep() override;
    void OnCollisonEnterSteps(const Collision& collision) override;
    void OnDead() override;

private:
    // Every cross-fade of the rope's states, and the turn away from a wall, in seconds.
    static constexpr float StateFade = 0.02f;
    static constexpr float TurnAwaySeconds = 0.3f;

    // A change of form switches the rig off and brings it back where the other form stood.
    void OnEnable() override { returned = true; }
    void LetGoAfterAbsence();
    bool returned = false;

    Object& Rig() const;
    Rigidbody& Body() const;
    Object& AnchorObject() const;

    // Clinging: rope_climbing.cpp.
    void ClimbStep();
    void ClimbOverTop();
    Vec3 ClearOfRoof(Vec3 risen, Vec3 over) const;
    void JumpOffWall();
    void LetGoOfWall();
    // Stops clinging and kicks away from the wall with `force`, facing away from it when `turnAway`.
    void PushOffWall(float force, bool turnAway);

    // Shooting and yanking: rope_shot.cpp.
    void ShootRope();
    bool TakeAnchor(const RaycastHit& hit);
    void Hook();
    void BeginDrag();
    void DragStep();
    void Pull(Rigidbody& body);
    void PlayRopeSound();

    // Flying to a wall: rope_flight.cpp.
    void BeginFlight();
    void FlyStartStep();
    void FlyingStep();
    void FinishFlying();
    void CancelFlying();
    void EndRope();
};

}  // namespace Zorvik

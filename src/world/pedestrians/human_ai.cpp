/*
 * Decides how a way-point walker reacts to the player: it stops when the player is near, turns
 * back after waiting too long, and falls over or turns hostile when touched. OnUpdate handles
 * nearness and is suspended while Hit is set, which CharacterHitDetector does through ToggleHit.
 * FrameTimeToChangeDirection serves two phases, counting up while the walker stands and down while
 * Turn is set. Turning hostile hands control from the way-point components to the agent and
 * shooter, and CivilianHealth later calls DeactivateAI and clears the flags.
 */
#include "world/pedestrians/human_ai.h"

#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/pedestrians/character_hit_detector.h"
#include "world/pedestrians/civilian_health.h"
#include "world/pedestrians/the_player.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point.h"
#include "world/waypoints/way_point_navigator.h"

using pedestrians::ThePlayer;

void HumanAI::OnCreate() {
    Controller = Self().GetInParents<CharacterNavigationController>();
    AnimationController = Self().GetInParents<Animator>();
    Navigator = Self().GetInParents<WayPointNavigator>();
    // The configured wait is kept in the underscored field, because the public one becomes the
    // running counter.
    _FrameTimeToChangeDirection = FrameTimeToChangeDirection;
    FrameTimeToChangeDirection = 0;
    Ref<Object> root = Self().Parent();
    // Without a parent the references below stay null, which is why later code tests each one
    // before use.
    if (!root) return;
    health = root->Get<CivilianHealth>();
    hitDetector = root->Get<CharacterHitDetector>();
    agent = root->Get<NavAgent>();
    shooter = root->Get<EnemyAIPre>();
    rangeSphere = root->Get<SphereCollider>();
    contactBox = root->Get<BoxCollider>();
    // The shooter shows its gun as it is made; a passer-by keeps it hidden until it turns hostile.
    if (!IsNowHostile) ShowGun(false);
}

void HumanAI::OnEnable() { HostileBehaviour = true; }

void HumanAI::OnDisable() {
    FrameTimeToChangeDirection = 0;
    if (Controller) Controller->RestartPower();
    Stop = false;
}

void HumanAI::OnUpdate() {
    if (Hit || (health && health->IsDead)) return;
    if (GameManager::Instance) {
        if (Ref<Object> player = ThePlayer()) Distance = Length(player->Position() - Position());
    }
    // Turn suspends the nearness check, so a walker that has just turned round can leave although
    // the player is still close.
    if (Distance < StoppingDistance && !Turn) {
        StandAndWait();
        return;
    }
    if (Stop) WalkOn();
    // With a wait of 120, WalkOn refills the counter to 120 and this line takes it to 119 in the
    // same frame; Turn clears on the 120th frame, and the player can stop the walker again.
    if (Turn && --FrameTimeToChangeDirection <= 0) Turn = false;
}

// Face to face with the player: it stands, and after a while it turns back the way it came.
void HumanAI::StandAndWait() {
    if (!Stop) {
        if (Controller) Controller->HurdleAhead = true;
        Stop = true;
        Waiting = true;
        if (AnimationController) {
            AnimationController->SetTrigger("Idle");
            AnimationController->ResetTrigger("Walk");
        }
        FrameTimeToChangeDirection = 1;
    } else {
        FrameTimeToChangeDirection += 1;
    }
    // The first standing frame counts as 1, so a wait of 120 turns the walker on its 120th frame.
    // If TurnBack finds no way, the counter keeps growing and the attempt is repeated each frame.
    if (FrameTimeToChangeDirection >= _FrameTimeToChangeDirection) TurnBack();
}

void HumanAI::TurnBack() {
    // A way-point with no NextWayPoint also keeps the walker standing, whichever way it was
    // heading.
    if (!Navigator || !Navigator->CurrentWayPoint || !Navigator->CurrentWayPoint->NextWayPoint) return;
    // Direction 1 means the path is being walked backwards. A walker heading for the fifth point
    // with Direction 0 turns to the fourth with Direction 1; one heading for the fifth with
    // Direction 1 turns to the sixth with 0.
    const bool wasReturning = Navigator->Direction == 1;
    // At the first way-point of a path there is nothing behind to head for: it keeps standing.
    Ref<WayPoint> back = wasReturning ? Navigator->CurrentWayPoint->NextWayPoint
                                      : Navigator->CurrentWayPoint->PreviousWayPoint;
    if (!back) return;
    Navigator->Direction = wasReturning ? 0 : 1;
    Navigator->CurrentWayPoint = back;
    Navigator->UpdateDirection();
    Turn = true;
}

void HumanAI::WalkOn() {
    if (Controller) Controller->HurdleAhead = false;
    if (AnimationController) {
        AnimationController->ResetTrigger("Idle");
        AnimationController->SetTrigger("Walk");
    }
    Waiting = false;
    Stop = false;
    FrameTimeToChangeDirection = _FrameTimeToChangeDirection;
}

void HumanAI::ResetChangeDirectionWait(bool State) {
    FrameTimeToChangeDirection = State ? 0 : _FrameTimeToChangeDirection;
    Waiting = State;
}

void HumanAI::ToggleHit(bool State) {
    Hit = State;
    // The end of a touch only clears Hit, and a walker already hostile does not react again, so
    // TurnHostile is not repeated by further touches.
    if (!State || IsNowHostile) return;
    if (AnimationController) {
        AnimationController->ResetTrigger("Idle");
        AnimationController->ResetTrigger("Walk");
    }
    if (HostileBehaviour) {
        TurnHostile();
    } else {
        FallOver();
    }
}

// Away from the side that the player pushed from.
void HumanAI::FallOver() {
    if (!AnimationController) return;
    Ref<Object> player = ThePlayer();
    if (player && FrontFace && BackFace) {
        const Vec3 there = player->Position();
        const bool pushedFromBehind =
            Length(there - FrontFace->Position()) > Length(there - BackFace->Position());
        // The nearer face marks the player's side: at 1.2 from FrontFace and 0.8 from BackFace the
        // push came from behind, and the walker falls forward.
        AnimationController->SetTrigger(pushedFromBehind ? "FallFront" : "FallBack");
    }
    // ToggleHit has just cleared Idle and Walk, so one is set again to match whether the mover is
    // halted.
    const bool halted = Controller && Controller->HurdleAhead;
    AnimationController->SetTrigger(halted ? "Idle" : "Walk");
}

// The walker leaves its way-points for good and hunts the player on the navigation mesh.
void HumanAI::TurnHostile() {
    IsNowHostile = true;
    if (AnimationController) AnimationController->SetTrigger("AggressiveMode");
    if (Controller) Controller->Disable();
    if (Navigator) Navigator->Disable();
    if (hitDetector) {
        hitDetector->Disable();
        if (hitDetector->AI) hitDetector->AI->Self().Hide();
    }
    if (agent) agent->Enable();
    if (shooter) shooter->Enable();
    // The range sphere replaces the contact box while the walker is hostile; CivilianHealth::Reset
    // swaps them back.
    if (rangeSphere) rangeSphere->Enable();
    if (contactBox) contactBox->Disable();
    ShowGun(true);
    OnVengence = true;
    if (CrossHair) CrossHair->Show();
}

// The hostile flags and the disabled contact box are left as they are, for Reset to restore.
void HumanAI::DeactivateAI() {
    if (agent) agent->Disable();
    if (shooter) shooter->Disable();
    if (rangeSphere) rangeSphere->Disable();
    ShowGun(false);
    if (CrossHair) CrossHair->Hide();
}

void HumanAI::ShowGun(bool shown) {
    if (shooter && shooter->Gun) shooter->Gun->SetActive(shown);
}

// How a passer-by reacts to the player: it stops in front of them, waits a few frames and turns back along
// its way-points; touched, it falls over, or draws a gun and turns into a shooter that stays one until its
// zone resets it. It sits on a child of the walker, whose root holds the mover and the enemy parts.
#pragma once

#include "platform/scene/component.h"

class Animator;
class BoxCollider;
class CharacterHitDetector;
class CharacterNavigationController;
class CivilianHealth;
class EnemyAIPre;
class NavAgent;
class SphereCollider;
class WayPointNavigator;

class HumanAI : public Component {
public:
    static constexpr int FramesBeforeTurning = 10;

    float StoppingDistance = 3;
    Ref<CharacterNavigationController> Controller;
    Ref<Animator> AnimationController;
    Ref<WayPointNavigator> Navigator;
    Ref<Object> FrontFace;
    Ref<Object> BackFace;
    bool Stop = false;
    int FrameTimeToChangeDirection = FramesBeforeTurning;
    int _FrameTimeToChangeDirection = 0;
    bool Waiting = false;
    // Turned back, and not looking for the player again yet.
    bool Turn = false;
    // Touched by the player.
    bool Hit = false;
    bool Male = true;
    bool IsNowHostile = false;
    bool OnVengence = false;
    // A touch turns it hostile. Set whenever the component is enabled.
    bool HostileBehaviour = false;
    Ref<Object> CrossHair;
    float Distance = 0;

    void ToggleHit(bool State);
    void DeactivateAI();
    void ResetChangeDirectionWait(bool State);

    // The root's enemy parts, which the health also switches at a reset.
    Ref<SphereCollider> RangeSphere() const { return rangeSphere; }
    Ref<BoxCollider> ContactBox() const { return contactBox; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void StandAndWait();
    void TurnBack();
    void WalkOn();
    void FallOver();
    void TurnHostile();
    void ShowGun(bool shown);

    Ref<CivilianHealth> health;
    Ref<CharacterHitDetector> hitDetector;
    Ref<NavAgent> agent;
    Ref<EnemyAIPre> shooter;
    Ref<SphereCollider> rangeSphere;
    Ref<BoxCollider> contactBox;
};

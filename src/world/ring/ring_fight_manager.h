// The boxing ring's fist fight. Walking into the ring in the robot form offers it (at once, by the ring
// button, or behind a rewarded advert); a cut scene plays, the robot is put in the ring with its fists and
// the ring's controls, and one opponent walks up and swings on a timer. A knock-out is followed by a
// celebration, and the robot is put back outside the ring holding its gun. The opponent never hurts the
// robot, and the fight pays nothing.
//
//     auto& ring = trigger.Add<RingFightManager>();
//     ring.Enemy = opponent;
//     ring.FightStartCutscene = intro.Get<TimelineDirector>();
#pragma once

#include "platform/scene/component.h"

class Collider;
class TimelineDirector;

class RingFightManager : public Component {
public:
    // The celebration lasts this long.
    static constexpr float CelebrationSeconds = 5;
    // The fists are asked for again once the robot has its controls, in case anything gave it a gun
    // meanwhile.
    static constexpr float FistsAgainDelay = 2;
    // The gun that the robot holds once the fight is over.
    static constexpr int GunAfterFight = 4;

    // What shows during the fight, the celebration, and the ring's marker.
    Ref<Object> Ring, Celebrations, Particle;
    Ref<Object> PlayerRingPosition, PlayerOutsidePosition;
    // The opponent, with its `FightingEnemy`.
    Ref<Object> Enemy;
    Ref<TimelineDirector> FightStartCutscene;

    // By the ring's trigger, and by the ring button.
    void StartFight();
    void ShowRewarded_ad();
    // The advert's reward, or the start itself.
    void PlayFightCutscene();
    void StartRingFight(TimelineDirector& director);
    void selectMaleeWeapon();
    // By the opponent's knock-out. Replaces a finish that is running.
    void FinishRingFight();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Listen();
    void BackFromOffer();
    void CloseNoVideo();
    void SetTriggerOn(bool on);
    Routine Finish();

    RoutineId finishing{};
};

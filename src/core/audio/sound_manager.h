// The sounds and music of a scene that is played in. Every rule asks it for effects by name; the quests,
// the cut scenes and the car radio also switch its music objects and set the volume of `BGM` themselves.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class AudioSource;

class SoundManager : public Component {
public:
    static constexpr float GameplayMusicVolume = 0.116f;
    static inline Ref<SoundManager> Instance;

    Ref<AudioSource> AudioPlayer;           // effects
    Ref<AudioSource> PlayerRunAudiosource;  // feet and wings

    AudioClip RobotRunStep, LirraSprintStep, RobotJumbSound, BirdWing;
    AudioClip ButtonClickSound, Countersound;
    AudioClip DieSound, DogsDieSound, RobotDieSound, FemaleDieSound;
    AudioClip ShootSound, EnemyShootSound, EnemyLaserShootSound;
    AudioClip MetalHitSound, MetalClankSound, CarHorn, PoliceRadioChatter;
    AudioClip PickupSound, HealthPickUpSound, ATMSound, EnergyChargerSound;
    AudioClip TransformationSound, Animation_Transformation;
    std::vector<AudioClip> FemaleDialogs, MaleDialogs;

    AudioClip Gamplaysound_s;
    // Seconds that the victory jingle lasts.
    float CompletionSoundTIme = 0;

    // Each has a source that plays when the object is shown. `BGM` and `GameplayMusic` may be one object.
    Ref<Object> BGM, GameplayMusic, BGM_Fight_start, BossEntryMusic, SadBGM;
    Ref<Object> MissionAccomplishedSound, VictorySound, NextQuestComingSound;
    Ref<Object> Idicator_tut_sound;
    // The guides speak through its source.
    Ref<Object> ShopTutorialSounds;

    void Play_Robot_RunSound() { PlayMovement(RobotRunStep); }
    void PlayLirraSprintSound() { PlayMovement(LirraSprintStep); }
    void PlayLirraJumbSound() { PlayMovement(RobotJumbSound); }
    void Play_wings_Sound() { PlayMovement(BirdWing); }

    void Play_Button_clickSound() { PlayEffect(ButtonClickSound); }
    void PlayDieRobotSound() { PlayEffect(RobotDieSound); }
    void PlayFemaleDieSound() { PlayEffect(FemaleDieSound); }
    void PlayShootSound() { PlayEffect(ShootSound); }
    void PlayEnemyShootSound() { PlayEffect(EnemyShootSound); }
    void PlayEnemyLaserShootSound() { PlayEffect(EnemyLaserShootSound); }
    void PlayMetalHitSound() { PlayEffect(MetalHitSound); }
    void PlayMetalClankSound() { PlayEffect(MetalClankSound); }
    void PlayCarHornSound() { PlayEffect(CarHorn); }
    void PlayPoliceRadioChatter() { PlayEffect(PoliceRadioChatter); }
    void PlayPickupSound() { PlayEffect(PickupSound); }
    void PlayHealthPickUpSound() { PlayEffect(HealthPickUpSound); }
    void PlayATMSound() { PlayEffect(ATMSound); }
    void PlayEnergyChargerSound() { PlayEffect(EnergyChargerSound); }
    void PlayMaleDialog();
    void PlayFemaleDialog();
    // In the open world, only a dog's death.
    void PlayDieSound();
    // Silent: a change of form is heard through its visual effects.
    void PlayTransformationSound(bool /*quick*/) {}
    // May be called every frame of a count.
    void PlayCoinCounter(bool counting);

    // The jingles after a quest. Each of these four leads to the next, in game time.
    void MissionAccomplished();
    void Victory();
    void _NextQuestComingSound();
    void EnableBgM();
    // Joins that chain at the third step, once a victory jingle would have ended.
    void NExtQuestComing();

    void PlaySadBGM();
    void PlayCarMusic(AudioClip song);
    void BossMusicPlay();
    void GameplayMusicPlay();

private:
    void OnCreate() override;

    void PlayEffect(AudioClip clip);
    void PlayMovement(AudioClip clip);
};

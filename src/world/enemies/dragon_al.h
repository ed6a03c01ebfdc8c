// A dragon's own rules beside its `EnemyHealth`: it turns to the player while alive, shows its health on a
// bar from full to empty, and attacks when the player is close. Its fire breath, an event of the
// attack clip, burns the player wherever the player is.
#pragma once

#include "platform/scene/component.h"

class Animator;
class AudioSource;
class EnemyHealth;
class Image;

class DragonAl : public Component {
public:
    static constexpr int BreathDamage = 50;

    float Distance_from_Player = 0;
    float Attack_Distance = 0;
    // Carries the breath's particle system.
    Ref<Object> Particles_Dragoen;
    Ref<AudioSource> AttackSound;
    // The share of the bar that shows.
    float currr = 0;
    Ref<Image> Dragon_Health;

    // The attack clip's event.
    void FirePlay();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<EnemyHealth> health;
    Ref<Animator> animator;
};

// Sits on a fighter's model, a child of the fighter, next to its `Animator`: it sets the animator's
// parameters for the rules and receives the model's clip events, which content binds to its operations by
// name ("Check4Hit", "Ready", "PlaySFX", "CamShake", "SpawnProjectile", "AddForce", ...).
#pragma once

#include <string>

#include "gameplay/secret_mode/fighters/unit_state.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Animator;

namespace secret_mode {

// Marks where a fighter's projectiles start, on a child of the fighter.
class ProjectileSpawnPos : public Component {};

class UnitAnimator : public Component {
public:
    DIRECTION currentDirection = DIRECTION::Right;
    Template DustEffectLand;
    Template DustEffectJump;
    Template HitEffect;
    Template DefendEffect;
    Ref<Animator> animator;
    bool isplayer = false;

    void SetAnimatorTrigger(const std::string& name);
    void SetAnimatorBool(const std::string& name, bool value);
    void SetAnimatorFloat(const std::string& name, float value);

    // A push along the fighter's facing that dies out over 1/8 s; a negative force pushes backwards.
    void AddForce(float force);
    // Blinks the model for 2 s after `delay`, then destroys the fighter.
    void StartFlicker(float delay);

    void ShowHitEffect();
    void ShowDefendEffect();
    void ShowDustEffectLand();
    void ShowDustEffectJump();
    void CamShake(float intensity);
    void PlaySFX(const std::string& name);
    void SpawnProjectile(const std::string& name);
    void Check4Hit();
    void Ready();

private:
    void OnCreate() override;
    Routine AddForceCoroutine(float force);
    Routine FlickerCoroutine(float delay);
};

// For content: binds the clip events of a fighter's model to its `UnitAnimator` ("Check4Hit", "Ready",
// "PlaySFX", "CamShake", "SpawnProjectile", "AddForce", "ShowDustEffectLand", "ShowDustEffectJump", and
// "Footstep" as the sound "FootStep"). Events that no clip of the controller raises are left alone.
void BindClipEvents(Animator& animator, UnitAnimator& unit);

}  // namespace secret_mode

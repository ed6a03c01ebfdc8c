/*
 * Carries orders between a fighter's rules and its model. The rules set animator parameters
 * through it, and clip events come back in on the model, from where they are passed to the fighter
 * above: blows to its combat, pushes to its body, sounds and effects to its position. The push and
 * the death blink run as routines over several steps, so they test their references again after
 * waiting.
 */
#include "gameplay/secret_mode/fighters/unit_animator.h"

#include <cmath>

#include "gameplay/secret_mode/audio/audio_player.h"
#include "gameplay/secret_mode/camera/street_camera.h"
#include "gameplay/secret_mode/enemies/enemy_actions.h"
#include "gameplay/secret_mode/fighters/unit_messages.h"
#include "gameplay/secret_mode/flow/level_init.h"
#include "gameplay/secret_mode/hero/player_combat.h"
#include "gameplay/secret_mode/support/math_utilities.h"
#include "gameplay/secret_mode/support/projectile.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/scene/spawn.h"

namespace secret_mode {

namespace {

// The model sits on the fighter; a model on its own serves itself.
Object& UnitOf(Object& model) { return model.Parent() ? *model.Parent() : model; }

constexpr float HitEffectHeight = 1.6f;
constexpr float DefendEffectHeight = 1.3f;
constexpr float DustHeight = .13f;
// The push of a move dies out in 1/8 s.
constexpr float PushRate = 8;
// A dead fighter blinks for 2 s, faster and faster.
constexpr float FlickerRate = .5f;
constexpr float FlickerSpeedStart = 15;
constexpr float FlickerSpeedEnd = 35;

// Effects are optional: with an empty template nothing is spawned.
void ShowEffect(const Template& effect, Vec3 at) {
    if (effect) Spawn(effect, at);
}

}  // namespace

void UnitAnimator::OnCreate() {
    if (!animator) animator = Get<Animator>();
    // Content may say so; a model on the hero knows it anyway.
    isplayer = isplayer || UnitOf(Self()).HasTag("Player");
}

// Without an animator the three setters do nothing, so the rules can call them on a fighter that
// has none.
void UnitAnimator::SetAnimatorTrigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void UnitAnimator::SetAnimatorBool(const std::string& name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void UnitAnimator::SetAnimatorFloat(const std::string& name, float value) {
    if (animator) animator->SetFloat(name, value);
}

// Each call starts a routine of its own and does not stop a push that is still running.
void UnitAnimator::AddForce(float force) { StartRoutine(AddForceCoroutine(force)); }

Routine UnitAnimator::AddForceCoroutine(float force) {
    Object& unit = UnitOf(Self());
    const Ref<Rigidbody> body = unit.Get<Rigidbody>();
    if (!body) co_return;
    // The fighter's own facing: its combat turns it, and the model only follows.
    // An enemy fights along its own line, which in the city runs at the hero rather than down a street.
    DIRECTION facing = currentDirection;
    Vec3 street = axis::Right;
    if (const Ref<PlayerCombat> hero = unit.Get<PlayerCombat>()) facing = hero->currentDirection;
    if (const Ref<EnemyActions> enemy = unit.Get<EnemyActions>()) {
        facing = enemy->currentDirection;
        street = enemy->streetAxis;
    }
    // Brings every facing to one unit: Left (1) and Up (2) give 1, Right (-1) and Down (-2) give
    // -1. It is worked out once, so a fighter that turns during the push is still pushed the old
    // way.
    const float dir = Sign(facing) > 0 ? 1.f : -1.f;

    // t is progress, not seconds. With a physics step of 0.02 s it grows by 0.16, so the loop sets
    // the speed seven times, from t = 0 to t = 0.96.
    for (float t = 0; t < 1; t += PushRate * Time::PhysicsStep) {
        if (!body) co_return;
        const float along = std::lerp(force, body->Velocity().y, MathUtilities::Sinerp(0, 1, t));
        // Replaces the whole velocity in each step rather than adding to it, so the strength of
        // the push does not depend on the body's mass.
        body->SetVelocity(street * (dir * along));
        co_await NextPhysicsStep();
    }
}

void UnitAnimator::StartFlicker(float delay) { StartRoutine(FlickerCoroutine(delay)); }

Routine UnitAnimator::FlickerCoroutine(float delay) {
    co_await Seconds(delay);
    // The blink covers the model's own tree, but what is destroyed at the end is the root above
    // the fighter, with everything under it.
    Object& root = UnitOf(Self()).Root();
    const std::vector<Ref<Drawable>> renderers = Self().GetAllInTree<Drawable>(Search::All);
    // With nothing to blink, the fighter goes as soon as the delay is over.
    if (renderers.empty()) {
        Destroy(root);
        co_return;
    }
    for (float t = 0; t < 1; t += FlickerRate * Time::Delta()) {
        const float speed = std::lerp(FlickerSpeedStart, FlickerSpeedEnd, MathUtilities::Coserp(0, 1, t));
        // Drawn while the sine is above 0 and hidden for the other half of the wave. At a steady
        // speed of 15 one on and off would take 2π/15, about 0.42 s; at 35, about 0.18 s.
        const bool on = std::sin(static_cast<float>(Time::Now()) * speed) > 0;
        for (const Ref<Drawable>& renderer : renderers) {
            if (renderer) renderer->SetEnabled(on);
        }
        co_await NextFrame();
    }
    // The last pass of the blink may have left the model drawn, so it is switched off before the
    // root is destroyed.
    for (const Ref<Drawable>& renderer : renderers) {
        if (renderer) renderer->Disable();
    }
    Destroy(root);
}

void UnitAnimator::ShowHitEffect() {
    ShowEffect(HitEffect, UnitOf(Self()).Position() + Vec3(0, HitEffectHeight, 0));
}

void UnitAnimator::ShowDefendEffect() {
    ShowEffect(DefendEffect, UnitOf(Self()).Position() + Vec3(0, DefendEffectHeight, 0));
}

void UnitAnimator::ShowDustEffectLand() {
    ShowEffect(DustEffectLand, UnitOf(Self()).Position() + Vec3(0, DustHeight, 0));
}

void UnitAnimator::ShowDustEffectJump() {
    ShowEffect(DustEffectJump, UnitOf(Self()).Position() + Vec3(0, DustHeight, 0));
}

void UnitAnimator::CamShake(float intensity) {
    const Ref<Camera> view = Camera::Main();
    if (!view) return;
    // The qualified name is needed: inside this class a plain CamShake means the method, not the
    // component. The shaker is looked for from the camera's object upwards.
    if (const Ref<secret_mode::CamShake> shake = view->Self().GetInParents<secret_mode::CamShake>())
        shake->Shake(intensity);
}

void UnitAnimator::PlaySFX(const std::string& name) {
    GlobalAudioPlayer::PlaySFXAtPosition(name, UnitOf(Self()).Position() + Vec3(0, 1, 0));
}

void UnitAnimator::SpawnProjectile(const std::string& name) {
    const Template* build = Resources::FindTemplate(name);
    // An unknown name ends here, before the hand is touched, so the hero keeps showing the weapon.
    if (!build) {
        Log::Warning("No projectile named {} to throw", name);
        return;
    }
    Object& unit = UnitOf(Self());
    const Ref<ProjectileSpawnPos> marker = unit.GetInTree<ProjectileSpawnPos>(Search::All);
    // The marker may sit anywhere below the fighter; without one the projectile starts at the
    // fighter's own position.
    Object& thrown = Spawn(*build, marker ? marker->Position() : unit.Position());
    // Past this point only the hero's throw is set up. An enemy's projectile is already in the
    // scene and gets neither direction nor damage here.
    if (!isplayer) return;
    const Ref<PlayerCombat> hero = unit.Get<PlayerCombat>();
    if (!hero) return;
    // What flies is what was in the hand, so the hand lets go of it.
    if (hero->currentWeapon.handObject) hero->currentWeapon.handObject->Hide();
    const Ref<Projectile> projectile = thrown.GetInTree<Projectile>(Search::All);
    if (!projectile) return;
    projectile->direction = hero->currentDirection;
    // The hit is taken from lastAttack, so the throw must already be stored there when the clip
    // raises this event.
    projectile->SetDamage(hero->lastAttack);
}

void UnitAnimator::Check4Hit() {
    // Asked for by interface, so the hero's combat and an enemy's are reached by the same call.
    if (const Ref<UnitCombat> combat = UnitOf(Self()).Get<UnitCombat>()) combat->CheckForHit();
}

void UnitAnimator::Ready() {
    if (const Ref<UnitCombat> combat = UnitOf(Self()).Get<UnitCombat>()) combat->Ready();
}

void BindClipEvents(Animator& animator, UnitAnimator& unit) {
    // Extra values are handed on to Bind with the method. Footstep uses this to fix its sound
    // here, while PlaySFX is bound without a name.
    const auto bind = [&](const char* event, auto method, auto... values) {
        if (animator.HasEvent(event)) animator.On(event).Bind(unit, method, values...);
    };
    bind("Check4Hit", &UnitAnimator::Check4Hit);
    bind("Ready", &UnitAnimator::Ready);
    bind("PlaySFX", &UnitAnimator::PlaySFX);
    bind("CamShake", &UnitAnimator::CamShake);
    bind("SpawnProjectile", &UnitAnimator::SpawnProjectile);
    bind("AddForce", &UnitAnimator::AddForce);
    bind("ShowDustEffectLand", &UnitAnimator::ShowDustEffectLand);
    bind("ShowDustEffectJump", &UnitAnimator::ShowDustEffectJump);
    bind("Footstep", &UnitAnimator::PlaySFX, std::string("FootStep"));
}

}  // namespace secret_mode

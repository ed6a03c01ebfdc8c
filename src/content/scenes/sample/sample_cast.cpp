// What moves in the sample scene.
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/effects/impacts.h"
#include "content/models/characters/enemy_robot.h"
#include "content/models/characters/robot.h"
#include "content/models/props/street_props.h"
#include "content/scenes/sample/sample_scene.h"
#include "core/audio/sound_manager.h"
#include "gameplay/sample/sample_chaser.h"
#include "gameplay/sample/sample_crate.h"
#include "gameplay/sample/sample_hero.h"
#include "gameplay/sample/sample_names.h"
#include "platform/animation/animator.h"
#include "platform/animation/bone_names.h"
#include "platform/animation/controller_builder.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"

namespace {

// One controller serves both the hero and the chaser. The base layer blends the stride by "Speed"
// and handles jumping, falling and landing; in "Jump" and "Land" the way out with a condition is
// listed ahead of the one without. The second layer starts at the spine, so a punch or a flinch
// plays over legs that keep running, and its "Relaxed" state has no clip of its own.
AnimatorControllerPtr FighterController() {
    using namespace clips;
    // clang-format off
    static const auto controller = ControllerBuilder()
        .Float("Speed").Bool("Airborne")
        .State("Move", Blend1D("Speed", {{0, Idle()}, {WalkSpeed, Walk()}, {RunSpeed, Run()}}))
            .To("Fall").If("Airborne")
        .State("Jump", Jump()).EnteredBy("Jump").Over(.05f).To("Land").IfNot("Airborne").To("Fall")
        .State("Fall", Fall()).To("Land").IfNot("Airborne").Over(.05f)
        .State("Land", Land()).To("Move").IfAbove("Speed", WalkSpeed).To("Move")
        .Layer("UpperBody", {bones::Spine})
        .State("Relaxed")
        .State("Punch", Punch()).EnteredBy("Punch").To("Relaxed")
        .State("Flinch", Flinch()).EnteredBy("Flinch").Over(.05f).To("Relaxed")
        .Build();
    // clang-format on
    return controller;
}

// The handler takes none of the event's values, so this fits events of any signature. It keeps a
// reference to the object, which therefore has to exist whenever the event fires.
template <class... Args>
void SoundOn(Event<Args...>& event, Object& object, AudioClip clip, float volume = 1) {
    // The position is read when the event fires, so the sound comes from where the object is by
    // then.
    event.Bind(object, [&object, clip, volume] { Audio::PlayAt(clip, object.Position(), volume); });
}

// For sounds that the manager plays by a method of its own, without a position.
template <class... Args>
void SoundOn(Event<Args...>& event, Object& object, void (SoundManager::*play)()) {
    // Instance is looked up when the event fires, not when it is bound. BuildSampleScene relies on
    // this, since it adds the manager after the hero.
    event.Bind(object, [play] { std::invoke(play, *SoundManager::Instance); });
}

// The effect stays where it was made.
template <class... Args>
void EffectOn(Event<Args...>& event, Object& object, Template effect, Vec3 offset = {}) {
    // The offset is added along the world's axes and doesn't turn with the object; the hero's {0,
    // 1.3, 0} puts sparks at chest height whichever way it faces.
    event.Bind(object,
               [&object, effect, offset] { Spawn(effects::Disposable(effect), object.Position() + offset); });
}

// Its rule moves it, so the clips only show the stride.
Animator& AddFighter(Object& object, const ModelData& model) {
    object.Add<Model>(model);
    // Centred at .95, half its height, so the capsule's foot is at the object's origin. Zero
    // friction keeps contact with ground and walls from dragging on the movement that the rule
    // sets.
    object.Add<CapsuleCollider>(.4f, 1.9f, Vec3(0, .95f, 0)).SetFriction(0);
    auto& animator = object.Add<Animator>(FighterController());
    animator.ApplyRootMotion = false;
    return animator;
}

}  // namespace

void BuildSampleHero(Object& object) {
    auto& hero = object.SetTag(tags::Player).Add<SampleHero>();
    // The same value as the last point of the "Move" blend, so that top speed and the full running
    // stride belong together.
    hero.TopSpeed = clips::RunSpeed;
    // Frozen so that knocks against crates and walls can't tip the capsule over.
    hero.Body = object.Add<Rigidbody>(80.f).SetConstraints(Freeze::Rotation);
    hero.Animator = AddFighter(object, models::Robot());
    // The hero shares the chaser's controller, and with it the punch clip and its hit event, but
    // has no handler for it.
    hero.Animator->Ignore(clips::HitEvent);

    SoundOn(hero.Animator->On(clips::FootstepEvent), object, &SoundManager::Play_Robot_RunSound);
    SoundOn(hero.OnJumped, object, &SoundManager::PlayLirraJumbSound);
    SoundOn(hero.OnLanded, object, "land");
    EffectOn(hero.OnLanded, object, effects::DustPuff);
    SoundOn(hero.OnHurt, object, "zap");
    EffectOn(hero.OnHurt, object, effects::Sparks, {0, 1.3f, 0});
    // Needs the Model that AddFighter added above, as the result of Get is used at once.
    hero.OnHurt.Bind(*object.Get<Model>(), &Model::Flash, palette::Red, .25f);
}

void BuildSampleChaser(Object& object) {
    auto& chaser = object.SetTag(tags::Enemy).Add<SampleChaser>();
    chaser.Agent = object.Add<NavAgent>();
    chaser.Agent->Speed = 4;
    chaser.Animator = AddFighter(object, models::EnemyRobot());
    // The blow counts at the clip's hit event and not when the punch begins, so it goes with the
    // fist.
    chaser.Animator->On(clips::HitEvent).Bind(chaser, &SampleChaser::Strike);
    SoundOn(chaser.Animator->On(clips::FootstepEvent), object, "footstep", .5f);
    SoundOn(chaser.OnWoken, object, "alert");
}

void BuildSampleCrate(Object& object) {
    object.SetTag(tags::Crate).Add<Model>(models::Crate());
    object.Add<BoxCollider>();
    // Far lighter than the hero's 80, so a bump shoves it along.
    object.Add<Rigidbody>(15.f);

    auto& crate = object.Add<SampleCrate>();
    SoundOn(crate.OnBumped, object, "crate_bump");
    SoundOn(crate.OnPaid, object, &SoundManager::PlayPickupSound);
}

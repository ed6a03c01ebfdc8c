/*
 * Builds the kit-driven fighters and the gate that starts the boss fight, and keeps two small
 * components running on them. CharacterAI decides when to move, strike and die; a brawler's
 * animator takes the kit's own parameters, while a boss's animator is fed by BossPosture, which
 * watches the kit and turns what it sees into clips. NPCOnHero keeps the target of both on the
 * hero's current form. Health sits in a component beside the kit, with a bar over the head and a
 * hidden broken copy to be cut at the death.
 */
#include "content/population/foes_fighters.h"

#include "character/forms/change_emerald_target.h"
#include "combat/damage/cut_mesh_on_death.h"
#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/locomotion.h"
#include "content/effects/specials/attraction.h"
#include "content/effects/wreckage.h"
#include "content/models/kit/built_once.h"
#include "content/models/people/people.h"
#include "content/palette.h"
#include "content/population/foes_parts.h"
#include "content/population/foes_tuning.h"
#include "content/population/pedestrians_bodies.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_builder.h"
#include "platform/kits/character_ai/character_ai.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/world_canvas.h"
#include "world/bosses/boss_enemy_effects.h"
#include "world/bosses/boss_enemy_health.h"
#include "world/bosses/enable_boss.h"
#include "world/bosses/npc.h"
#include "world/enemies/enemy_range_ai.h"

namespace foes {

using namespace tuning;

namespace {

constexpr float FighterRadius = .35f, FighterHeight = 1.8f;
// The bosses stand twice a person's height.
constexpr float BossRadius = .8f, BossHeight = 3.6f;
constexpr float BossWalk = 2.5f, BossRun = 4.5f;
constexpr float BossReach = 3.5f;
constexpr Vec2 BarSize{240, 24};
constexpr float BarBorder = 3;
constexpr float BarOver = .6f;
// Must match the parameter's name in the bosses' own controllers; the brawlers use the kit's name
// for it instead.
constexpr const char* Speed = "Speed";

// Each kind of blow takes its own share of a boss.
constexpr float BossBullet = 25, BossRope = 50, BossFireball = 60, BossMagnet = 80;

// The parameters carry the kit's own names, so CharacterAI can drive this controller with no code
// between them. The controller holds no fighter's state and is built once for all brawlers.
AnimatorControllerPtr FighterMoves() {
    return BuiltOnce([] {
        return ControllerBuilder()
            .Float(CharacterAI::SpeedParameter)
            .Trigger(CharacterAI::AttackTrigger)
            .Trigger(CharacterAI::HitTrigger)
            .Trigger(CharacterAI::DieTrigger)
            .State("Move", Blend1D(CharacterAI::SpeedParameter, {{0, clips::Idle()},
                                                                 {clips::WalkSpeed, clips::Walk()},
                                                                 {clips::RunSpeed, clips::Run()}}))
            .State("Attack", clips::Punch())
            .EnteredBy(CharacterAI::AttackTrigger)
            .To("Move")
            .State("Hit", clips::Flinch())
            .EnteredBy(CharacterAI::HitTrigger)
            .To("Move")
            .State("Die", clips::Die())
            .EnteredBy(CharacterAI::DieTrigger)
            .Uninterruptible()
            .Build();
    });
}

// A red bar over the head, which shows the kit's health.
Image& Bar(Object& owner, float height, Object*& canvasOut) {
    // The bar floats .6 over the top of the figure: at 2.4 for a brawler of 1.8 and at 4.2 for a
    // boss of 3.6.
    Object& canvas = owner.AddChild("HealthCanvas").SetLocalPosition({0, height + BarOver, 0});
    canvas.Add<WorldCanvas>(BarSize);
    AddWidget(canvas, "Back").Stretch().Add<Image>(palette::Ink);
    Image& bar = AddWidget(canvas, "Fill").Stretch(BarBorder).Add<Image>(palette::Red);
    bar.Fill = FillFrom::Left;
    // The fill is the return value and the canvas comes out through the pointer, since the health
    // components need both: one to shrink, one to show or hide as a whole.
    canvasOut = &canvas;
    return bar;
}

// Keeps the kit's character on whichever form the hero is in, and fights the hero hand to hand.
void FightTheHero(Object& fighter, CharacterAI& ai) {
    // The kit has to be on the fighter already. One component is given the kit itself and the
    // other is given the NPC, whose target NPCOnHero then keeps up to date.
    fighter.Add<ChangeEmeraldTarget>().characterAI = ai;
    auto& npc = fighter.Add<NPC>();
    npc.attackType = ATTACKTYPE::MELEE;
    fighter.Add<NPCOnHero>().npc = npc;
}

void BuildFighter(Object& fighter, uint32_t seed) {
    parts::Stand(fighter, tags::Enemy);
    fighter.Add<CapsuleCollider>(FighterRadius, FighterHeight, Vec3(0, FighterHeight / 2, 0));
    parts::Feet(fighter, SoldierPace);
    // The look is worked out once and used again for the broken copy below, so the body that is
    // cut wears the same figure and colours as the one that fought.
    const models::Look look = models::GangsterLook(seed);
    Model& body = fighter.Add<Model>(models::Person(look.figure));
    body.SetMaterial(look.colours.MakeMaterial());
    auto& animator = fighter.Add<Animator>(FighterMoves());
    animator.ApplyRootMotion = false;
    animator.IgnoreUnboundEvents();
    auto& ai = fighter.Add<CharacterAI>();
    ai.StartingHealth = FighterHealth;
    // Passive, unlike the bosses, which are Aggressive: a brawler does not open the fight.
    ai.behaviour = CharacterAI::Behaviour::Passive;
    ai.RunSpeed = SoldierPace;
    ai.SightRange = BotRange;
    FightTheHero(fighter, ai);
    auto& health = fighter.Add<CutMeshOnDeath>();
    effects::HeldByAttraction(fighter);
    Object* canvas = nullptr;
    health.HealthBar = Bar(fighter, FighterHeight, canvas);
    health.HealthCanvas = *canvas;
    // Lies in the Lie pose on a model of its own, hidden until the health component needs
    // something to cut.
    Object& broken = fighter.AddHiddenChild("Broken");
    broken.Add<Model>(models::Person(look.figure)).SetMaterial(look.colours.MakeMaterial());
    broken.Add<Animator>(Playing(clips::Lie())).IgnoreUnboundEvents();
    health.objectToCut = broken;
}

// The model is passed beside the dressing function because the broken copy needs it too. Both must
// belong to the same boss, or it would turn into another one as it breaks.
void BuildBoss(Object& boss, const ModelData& model, population::ArmedBody (*dress)(Object&)) {
    parts::Stand(boss, tags::BossEnemy);
    boss.Add<CapsuleCollider>(BossRadius, BossHeight, Vec3(0, BossHeight / 2, 0));
    NavAgent& agent = parts::Feet(boss, BossRun);
    // The agent is widened and raised to the collider's size; at a person's size it would plan
    // paths through gaps where the boss's capsule sticks.
    agent.Radius = BossRadius;
    agent.Height = BossHeight;
    const population::ArmedBody body = dress(boss);
    auto& ai = boss.Add<CharacterAI>();
    ai.StartingHealth = BossHealth;
    ai.behaviour = CharacterAI::Behaviour::Aggressive;
    ai.WalkSpeed = BossWalk;
    ai.RunSpeed = BossRun;
    ai.AttackReach = BossReach;
    ai.SightRange = DragonRange;
    FightTheHero(boss, ai);
    auto& health = boss.Add<BossEnemyHealth>();
    effects::HeldByAttraction(boss);
    health.BulletDamage = BossBullet;
    health.RopeDamage = BossRope;
    health.FireballDamage = BossFireball;
    health.MagnaticEffectDamage = BossMagnet;
    health.BloodParticle = effects::DestructionBurst;
    Object* canvas = nullptr;
    health.healthFill = Bar(boss, BossHeight, canvas);
    // The plain model stands at a person's size, so it is doubled to match the boss, 1.8 to 3.6,
    // and tipped a quarter turn to lie down.
    Object& broken = boss.AddHiddenChild("Broken").SetLocalScale(Vec3(2)).SetLocalEuler({-90, 0, 0});
    broken.Add<Model>(model);
    health.meshToCut = broken;
    // This local shares its name with the effects namespace. The lines below still compile because
    // a name before :: is looked up among namespaces and types, not variables.
    auto& effects = boss.Add<BossEnemyEffects>();
    effects.AngryEffect = boss.AddHiddenChild("Anger", effects::DestructionBurst);
    effects.PunchEffect = effects::DestructionBurst;
    // The flash is tied to the hit event in the clip, so it shows as the blow lands and not as the
    // swing begins.
    body.Animator->On(clips::HitEvent).Bind(effects, &BossEnemyEffects::ShowPunchEffect);
    body.Animator->IgnoreUnboundEvents();
    auto& posture = boss.Add<BossPosture>();
    posture.characterAI = ai;
    posture.animator = body.Animator;
}

}  // namespace

// The seed is captured by value, so the template can outlive this call and builds the same look at
// every spawn.
Template KitFighter(uint32_t seed) {
    return Template("KitFighter", [seed](Object& fighter) { BuildFighter(fighter, seed); });
}

Template AuroraZeta() {
    return Template("AuroraZeta",
                    [](Object& boss) { BuildBoss(boss, models::AuroraZeta(), population::AuroraZetaBody); });
}

Template MurderWitch() {
    return Template("MurderWitch", [](Object& boss) {
        BuildBoss(boss, models::MurderWitch(), population::MurderWitchBody);
    });
}

Template BossGate(float radius) {
    return Template("BossGate", [radius](Object& gate) {
        // A trigger lets the hero walk through the sphere instead of being stopped by it.
        gate.Add<SphereCollider>(radius).MakeTrigger(layers::Zone);
        gate.Add<EnableBoss>();
    });
}

void NPCOnHero::OnUpdate() {
    if (!npc) return;
    Ref<Object> hero = EnemyRangeAI::Player();
    // Written when the form differs and otherwise left alone, so a change of form is picked up at
    // the next update. An empty hero is copied as well, which clears a target that is gone.
    if (hero.Ptr() != npc->player.Ptr()) npc->player = hero;
}

void BossPosture::OnEnable() {
    agent = Get<NavAgent>();
    fallen = false;
    // Takes the kit's present count as the starting point, so blows struck before this moment are
    // not replayed. With no kit set yet the count starts at 0.
    swings = characterAI ? characterAI->Attacks() : 0;
    if (animator) animator->Play("Idle");
}

void BossPosture::OnUpdate() {
    if (!characterAI || !animator) return;
    // Checked before anything else, so a dead boss neither walks nor swings. This runs on every
    // update after the death, and Fall lets just the first one through.
    if (characterAI->IsDead()) return Fall();
    animator->SetFloat(Speed, agent && agent->IsEnabled() ? Length(agent->Velocity()) : 0);
    // The kit reports swings as a running count, and any change means a new one. If it went from 3
    // to 5 between two updates, the boss would still smash once, and the next comparison would
    // start from 5.
    if (characterAI->Attacks() == swings) return;
    swings = characterAI->Attacks();
    animator->SetTrigger("Punch");
}

void BossPosture::Fall() {
    // The flag is set after the animator check, so a call without an animator does not use up the
    // fall. Enabling the component again clears the flag.
    if (fallen || !animator) return;
    fallen = true;
    animator->SetTrigger("Death");
}

}  // namespace foes

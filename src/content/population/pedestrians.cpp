#include "content/population/pedestrians.h"

#include "content/clips/humanoid/fighting.h"
#include "content/clips/humanoid/people_controllers.h"
#include "content/clips/humanoid/shooting.h"
#include "content/effects/specials/attraction.h"
#include "content/models/people/people.h"
#include "content/population/pedestrians_bodies.h"
#include "core/layers.h"
#include "core/motion/resetter.h"
#include "core/tags.h"
#include "core/utilities/props.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/built_when_shown.h"
#include "platform/scene/object.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/pedestrians/character_hit_detector.h"
#include "world/pedestrians/civilian_death.h"
#include "world/pedestrians/civilian_health.h"
#include "world/pedestrians/human_ai.h"
#include "world/spawning/life_spawner.h"
#include "world/waypoints/character_navigation_controller.h"
#include "world/waypoints/way_point_navigator.h"

namespace population {
namespace {

// Farther off, a passer-by is a few pixels: not worth its draw call.
constexpr float SeenWithin = 110;

constexpr int PasserbyHealth = 100;
constexpr float StoppingDistance = 3;
constexpr float TurnRate = 240;  // degrees a second
constexpr float ArrivalDistance = .6f;
constexpr float BodyRadius = .3f, BodyHeight = 1.8f;
constexpr Vec3 ContactBox{.8f, 1.8f, .8f};
// Where a passer-by turned shooter opens fire.
constexpr float ShootingRange = 12;
constexpr int ShotDamage = 10;
constexpr float BodyMass = 70;
constexpr uint32_t RobotEvery = 8;

struct Figure {
    ModelData model;
    Livery colours;
    bool female = false;
    bool robot = false;
};

// A fraction of the walk cycle drawn from the seed: 0..1 in steps of a hundredth.
float StridePhase(uint32_t seed) {
    constexpr uint32_t Steps = 100, Scramble = 37;
    return float(seed * Scramble % Steps) / Steps;
}

Figure FigureOf(uint32_t seed) {
    if (seed % RobotEvery == RobotEvery - 1) {
        return {models::ServiceRobot(), models::ServiceRobotColours(seed), false, true};
    }
    const models::Look look = models::CrowdLook(seed);
    return {models::Person(look.figure), look.colours, look.figure.female, false};
}

// A still copy of the body that plays one clip: the corpse, or the limp double that a kick throws. Most
// passers-by never die, so its model and bones are made when it is first shown.
Object& Double(Object& parent, const char* name, const Figure& figure, const MaterialPtr& material,
               ClipPtr clip) {
    Object& twin = parent.AddHiddenChild(name);
    twin.Add<BuiltWhenShown>([model = figure.model, material, clip](Object& double_) {
        double_.Add<Model>(model).SetMaterial(material);
        // Root motion would hold the thrown double still on its body: physics moves it instead.
        auto& pose = double_.Add<Animator>(Playing(clip));
        pose.ApplyRootMotion = false;
        pose.IgnoreUnboundEvents();
    });
    return twin;
}

void BuildPasserby(Object& walker, uint32_t seed) {
    const Figure figure = FigureOf(seed);
    const MaterialPtr material = figure.colours.MakeMaterial();
    walker.SetTag(tags::NPC).SetLayer(layers::Characters);

    auto& mover = walker.Add<CharacterNavigationController>();
    mover.MovementSpeed = mover.StartingSpeed = PasserbyPace;
    mover.RotationSpeed = TurnRate;
    mover.StopDistance = ArrivalDistance;
    walker.Add<WayPointNavigator>();

    Model& body = walker.Add<Model>(figure.model);
    body.SetMaterial(material);
    body.VanishDistance = SeenWithin;
    auto& animator = walker.Add<Animator>(controllers::Passerby());
    animator.ApplyRootMotion = false;
    animator.IgnoreUnboundEvents();
    // Each in a stride of its own, so that a crowd does not march in step.
    animator.PlayFrom("Walk", StridePhase(seed));
    walker.Add<CivilianDeath>();
    walker.Add<Resetter>();
    walker.Add<Rigidbody>(BodyMass).MakeKinematic();
    walker.Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3(0, BodyHeight / 2, 0));
    walker.Add<BoxCollider>(ContactBox, Vec3(0, ContactBox.y / 2, 0)).MakeTrigger();
    walker.Add<SphereCollider>(ShootingRange).MakeTrigger(layers::Zone).Disable();
    // A shooter runs after the player at the pace of its run.
    auto& agent = walker.Add<NavAgent>();
    agent.Speed = clips::RunSpeed;
    agent.Disable();
    const ArmedBody gun = ConcealedPistol(walker, body, animator);
    auto& shooter = walker.Add<EnemyAIPre>();
    shooter.Gun = gun.Gun;
    shooter.GunMuzzle = gun.GunMuzzle;
    shooter.GunBulletSpawner = gun.GunBulletSpawner;
    shooter.ShootDamage = ShotDamage;
    shooter.Disable();
    // Each round of the shooting clip is a shot at the player.
    animator.On(clips::GunMuzzleOnEvent).Bind(shooter, &EnemyAIPre::ActivateGunMuzzle);
    animator.On(clips::GunMuzzleOffEvent).Bind(shooter, &EnemyAIPre::DeactivateGunMuzzle);
    walker.Add<LifeParent>();

    auto& health = walker.Add<CivilianHealth>();
    effects::HeldByAttraction(walker);
    health.Health = PasserbyHealth;
    health.CharacterRenderer = body;
    health.IsFemale = figure.female;
    health.IsRobot = figure.robot;
    health.DeathDoll = Double(walker, "DeathDoll", figure, material, clips::Lie());
    Object& kicked = walker.AddHiddenChild("BodyDouble");
    // Shown with the double as the kick throws it.
    Object& limp = Double(kicked, "Limp", figure, material, clips::Lie());
    limp.Show();
    limp.Add<Rigidbody>(BodyMass);
    limp.Add<BoxCollider>(Vec3(.5f, .4f, 1.6f), Vec3(0, .2f, 0));
    limp.Add<RagDollResetter>();
    health.BodyDouble = kicked;

    Object& reactions = walker.AddChild("Reactions");
    auto& ai = reactions.Add<HumanAI>();
    ai.StoppingDistance = StoppingDistance;
    ai.Male = !figure.female;
    ai.FrontFace = reactions.AddChild("FrontFace").SetLocalPosition({0, 1, .5f});
    ai.BackFace = reactions.AddChild("BackFace").SetLocalPosition({0, 1, -.5f});
    health.Intelligence = ai;
    auto& detector = walker.Add<CharacterHitDetector>();
    detector.AI = ai;
    detector.isMale = ai.Male;
}

}  // namespace

Template Passerby(uint32_t seed) {
    return {"Passerby", [seed](Object& walker) { BuildPasserby(walker, seed); }};
}

}  // namespace population

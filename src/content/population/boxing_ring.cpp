/*
 * Builds the boxing ring in its city block and wires up the fight that takes place there. The ring
 * object is the parent of everything, and positions are given relative to its middle. A trigger
 * round the canvas carries the fight manager, which receives the intro, the lights, the
 * celebration, the boxer and the robot's two standing places. The intro plays with its own copies
 * of the robot and the boxer, apart from the boxer who fights. Controls and a start button are
 * added only if the game manager has somewhere to put them.
 */
#include "content/population/boxing_ring.h"

#include "content/city/city_plan.h"
#include "content/city/districts/districts.h"
#include "content/clips/humanoid/boxing.h"
#include "content/clips/humanoid/talking.h"
#include "content/cutscenes/cut_scene_set.h"
#include "content/effects/kit/effect.h"
#include "content/effects/rewards.h"
#include "content/models/characters/boxer.h"
#include "content/models/characters/robot.h"
#include "content/models/park/park_props.h"
#include "content/palette.h"
#include "content/screens/play/ring_controls.h"
#include "content/screens/theme.h"
#include "content/story/story_parts.h"
#include "core/layers.h"
#include "gameplay/manager/game_manager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/world_canvas.h"
#include "world/ring/fighting_enemy.h"
#include "world/ring/ring_fight_manager.h"

namespace population {
namespace {

constexpr float Floor = models::RingFloor;
// Distance from the ring's middle to the canvas's edge, which also places the corner lights and
// the intro's path.
constexpr float Half = models::RingCanvas / 2;
// The robot in its half of the canvas, facing the boxer's corner across it.
constexpr Vec3 RobotSpot{0, Floor, -1.4f};
// Straight across, so that the two meet face to face on the camera's line.
constexpr Vec3 BoxerCorner{0, Floor, Half - .8f};
// On the path south of the ring, between its benches, a few steps from the ring's own.
constexpr Vec3 Outside{-1.5f, 0, -7.4f};
constexpr Vec3 StepsFoot{-3.4f, 0, -5.6f};

constexpr float BoxerRadius = .45f, BoxerTall = 2;
constexpr float BoxerHealth = 100;
constexpr float BoxerReach = 1;
constexpr Vec2 BarSize{220, 22};

constexpr float IntroSeconds = 7;
// Falls after the boxer's last move at 5.2 and before the robot's at 5.6, and must stay below
// IntroSeconds to be heard.
constexpr float BellAt = 5.4f;

// clang-format off
void Bang(Object& object, Color color, const char* sound) {
    // A few big stars for the blow itself, short-lived, with thin sparks below that fly out and
    // last slightly longer.
    const ParticleRecipe stars{
        .look = effects::looks::Bang(), .burst = 3, .emitter = Emitter::Sphere(.1f),
        .life = {.18f, .3f}, .size = {.5f, .8f}, .angle = {0, 360},
        .sizeOverLife = effects::curves::Spread, .color = {{0, colors::White}, {.5f, color}}, .opacity = effects::curves::Fade};
    const ParticleRecipe sparks{
        .look = effects::looks::Streak(.08f), .burst = 10, .emitter = Emitter::Sphere(.05f),
        .life = {.2f, .35f}, .speed = {3, 6}, .size = {.12f, .2f}, .drag = 2,
        .color = {{0, colors::White}, {1, color}}, .opacity = effects::curves::Fade};
    effects::AddEffect(object, {stars, sparks});
    // The sound starts whenever the object is enabled, so showing a hidden burst is enough to get
    // both the picture and the noise.
    object.Add<AudioSource>(AudioClip(sound)).PlayOnEnable = true;
}
// clang-format on

// A few of each, used in turn, at the gloves' height in front of the boxer.
std::vector<Ref<Object>> Bursts(Object& boxer, const char* name, Vec3 at, Color color, const char* sound) {
    std::vector<Ref<Object>> bursts;
    // Three copies let a new blow show its burst while the one before is still fading. Their names
    // end in 0, 1 and 2.
    for (int i = 0; i < 3; ++i) {
        Object& burst = boxer.AddHiddenChild(name + std::to_string(i)).SetLocalPosition(at);
        Bang(burst, color, sound);
        bursts.push_back(burst);
    }
    return bursts;
}

Image& AddBar(Object& boxer) {
    // The canvas is the boxer's child, so the bar goes where the boxer goes, .35 above its head.
    Object& canvas = boxer.AddChild("HealthCanvas").SetLocalPosition({0, models::BoxerHeight + .35f, 0});
    canvas.Add<WorldCanvas>(BarSize);
    AddWidget(canvas, "Back").Stretch().Add<Image>(palette::Ink);
    // The fill is inset by 3 on top of the dark back, which leaves a border. It empties towards
    // the left, and the caller keeps the returned image to show the health.
    Image& bar = AddWidget(canvas, "Fill").Stretch(3).Add<Image>(palette::Red);
    bar.Fill = FillFrom::Left;
    return bar;
}

Object& AddBoxer(Object& ring, Object& target) {
    Object& boxer = ring.AddChild("Boxer").SetLayer(layers::Characters);
    // The corner is on the +z side, so the half turn makes the boxer face the robot's spot. From
    // then on the boxer's own +z points at the robot, which the bursts' offsets rely on.
    boxer.SetLocalPosition(BoxerCorner).SetLocalEuler({0, 180, 0});
    boxer.Add<Model>(models::Boxer());
    auto& moves = boxer.Add<Animator>(controllers::Boxer());
    // The clips must not carry the boxer along. Its position is left to code, as with the
    // kinematic body below.
    moves.ApplyRootMotion = false;
    boxer.Add<Rigidbody>().MakeKinematic();
    // The capsule is centred at half its height, so that its foot is on the canvas.
    boxer.Add<CapsuleCollider>(BoxerRadius, BoxerTall, Vec3(0, BoxerTall / 2, 0));
    // The robot stepping within reach stops its walk.
    boxer.Add<SphereCollider>(BoxerReach, Vec3(0, 1, 0)).MakeTrigger(layers::Zone);

    auto& fighter = boxer.Add<FightingEnemy>();
    // The target is the marked spot in the ring, not the player's object.
    fighter.Target = target;
    fighter.EnemyAnimator = moves;
    // The same trigger names drive the boxer's animator in the intro, so they have to match those
    // in controllers::Boxer.
    fighter.Attacks = {"Jab", "Cross", "Jab"};
    fighter.Hits = {"Flinch"};
    fighter.Health = BoxerHealth;
    fighter.HealthBar = AddBar(boxer);
    // The swing bursts .9 in front of the boxer, out where its glove goes, and the blow it takes
    // only .3 in front, at its body.
    fighter.AttackParticles = Bursts(boxer, "Swing", {0, 1.4f, .9f}, palette::Red, "kick_whoosh");
    fighter.HitParticles = Bursts(boxer, "Blow", {0, 1.35f, .3f}, palette::Gold, "glove_thud");
    // The check for a hit runs when the clip reports the blow, so it keeps in step with the punch
    // even if the clip's timing changes.
    moves.On(controllers::BlowEvent).Bind(fighter, &FightingEnemy::Check4Hit);
    // The blow is the one event with a handler here, so the clips' other events are to be passed
    // over.
    moves.IgnoreUnboundEvents();
    return boxer;
}

// The ring's corner lights and the fight's music, on only while a fight is on.
Object& AddFightLights(Object& ring) {
    Object& lights = ring.AddChild("FightLights");
    const Color colors[] = {palette::Red, palette::Teal, palette::Red, palette::Teal};
    int corner = 0;
    // The corners are taken in order round the ring, so neighbours differ in colour and opposite
    // corners match. The list must stay as long as the colours, which are read by the same count.
    for (const Vec2& side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        lights.AddChild("Corner", effects::ReadyGlow(colors[corner++]))
            .SetLocalPosition({side.x * Half, Floor + models::RingPostHeight, side.y * Half})
            .SetLocalScale(Vec3(.35f));
    }
    // The music is on the lights' parent, so showing or hiding that one object switches both.
    lights.Add<AudioSource>(AudioClip("music_fight")).LoopWhileEnabled().Volume = .5f;
    return lights;
}

// The robot climbs in by the steps, the boxer struts out of its corner, the two square up and the bell rings.
Object& AddIntro(Object& ring) {
    Object& root = ring.AddHiddenChild("Intro");
    auto& director = root.Add<TimelineDirector>();
    // The set is placed at the ring's world position, so the ring has to be in place before this
    // is called. The keys below can then use the same ring-relative spots as the fight.
    Object& set = cutscenes::BeginSet(root, {ring.Position(), 0}, director, IntroSeconds);
    Timeline& script = director.Script;

    Object& hero = set.AddChild("Hero");
    hero.Add<Model>(models::Robot());
    Animator& heroMoves = cutscenes::AddActing(hero, controllers::Talker());
    heroMoves.ApplyRootMotion = false;
    // The robot walks up to the ring, is over the canvas's corner at 2.7 and reaches RobotSpot at
    // 4, the place also given to the fight. The triggers sit on the keys where it sets off and
    // stops.
    script
        .Move(hero, {{0, Outside + Vec3(0, 0, -6), {0, 0, 0}},
                     {1.8f, Outside, {0, 20, 0}},
                     {2.7f, {-Half + .8f, Floor, -Half + .8f}, {0, 45, 0}},
                     {4, RobotSpot, {0, 0, 0}}})
        .At(0, heroMoves, &Animator::SetTrigger, "Walk")
        .At(4, heroMoves, &Animator::SetTrigger, "AttackPointer")
        .At(5.6f, heroMoves, &Animator::SetTrigger, "Idle");

    Object& boxer = set.AddChild("Boxer");
    boxer.Add<Model>(models::Boxer());
    Animator& boxerMoves = cutscenes::AddActing(boxer, controllers::Boxer());
    boxerMoves.ApplyRootMotion = false;
    // The boxer sets off at 2.5, just before its camera takes over at 2.65, so it is already
    // moving when first seen close. It stops in the middle, 1.4 from the robot.
    script.Move(boxer, {{2.5f, BoxerCorner, {0, 180, 0}}, {4.6f, {0, Floor, 0}, {0, 180, 0}}})
        .At(2.5f, boxerMoves, &Animator::SetTrigger, "Walk")
        .At(4.6f, boxerMoves, &Animator::SetTrigger, "Jab")
        .At(5.2f, boxerMoves, &Animator::SetTrigger, "Idle");

    Object& bell = set.AddChild("Bell");
    bell.Add<AudioSource>(AudioClip("ring_bell"));
    // The bell has no PlayOnEnable, so it stays silent until the timeline plays it.
    script.At(BellAt, *bell.Get<AudioSource>(), &AudioSource::Play);

    VirtualCamera& wide = cutscenes::AddShotCamera(set, "WideCamera", 48);
    // The three shots follow each other with .05 between them, ending at 2.6, 4.5 and
    // IntroSeconds. Moving one end means moving the next start, or two cameras would claim the
    // same moment.
    script.Shot(wide.Self(), {{0, {3, 3.2f, -17}, {-3, 1, -7}}, {2.6f, {2, 4, -13}, {-1.5f, 1.8f, -2}}});
    VirtualCamera& boxerShot = cutscenes::AddShotCamera(set, "BoxerCamera", 36);
    script.Shot(boxerShot.Self(), {{2.65f, {-.5f, Floor + 1.6f, -.5f}, BoxerCorner + Vec3(0, 1.4f, 0)},
                                   {4.5f, {-1.2f, Floor + 1.5f, -1.5f}, {0, Floor + 1.5f, 0}}});
    VirtualCamera& faceOff = cutscenes::AddShotCamera(set, "FaceOffCamera", 42);
    script.Shot(faceOff.Self(), {{4.55f, {4.5f, Floor + 2, -2.5f}, {0, Floor + 1.3f, 0}},
                                 {IntroSeconds, {4, Floor + 2.6f, -3.5f}, {0, Floor + 1.4f, 0}}});
    return root;
}

// The robot dances on the canvas in confetti, to cheers.
Object& AddParty(Object& ring) {
    Object& party = story::AddCelebration(ring);
    party.SetLocalPosition({0, Floor, 0});
    // The cheer is a child of the party and starts when it is enabled.
    party.AddChild("Cheer").Add<AudioSource>(AudioClip("crowd_cheer")).PlayOnEnable = true;
    return party;
}

}  // namespace

void AddBoxingRing(Object& parent, GameManager& manager) {
    const Vec3 middle = city::Block(districts::RingColumn, districts::RingRow).Centre();
    // The position is set before anything is built on the ring, as AddIntro reads it.
    Object& ring = parent.AddChild("BoxingRing").SetPosition(middle);
    Object& spot = ring.AddChild("RobotSpot").SetLocalPosition(RobotSpot);
    Object& outside = ring.AddChild("Outside").SetLocalPosition(Outside);

    // The ring and a step round it: walking up to its side is enough.
    constexpr float Reach = models::RingBase + 2;
    Object& canvas = ring.AddChild("Canvas");
    // The box is 3.5 tall and centred at 1.75, so it starts at the ground and catches a player who
    // has not climbed up.
    canvas.Add<BoxCollider>(Vec3(Reach, 3.5f, Reach), Vec3(0, 1.75f, 0)).MakeTrigger(layers::Zone);
    auto& fight = canvas.Add<RingFightManager>();
    fight.FightStartCutscene = AddIntro(ring).Get<TimelineDirector>();
    fight.Ring = AddFightLights(ring);
    // Hidden at once, so that the lights and the music wait for the fight.
    fight.Ring->Hide();
    fight.Celebrations = AddParty(ring);
    fight.Particle = ring.AddChild("Marker", effects::ReadyGlow(palette::Gold))
                         .SetLocalPosition({0, Floor, 0})
                         .SetLocalScale(Vec3(1.8f));
    fight.PlayerRingPosition = spot;
    fight.PlayerOutsidePosition = outside;
    // The boxer needs the robot's spot as its target, so the spot is made first.
    fight.Enemy = AddBoxer(ring, spot);

    // Without a parent for the controls this step is skipped, and the ring itself is still built.
    if (manager.AllPlayerControls) manager.PlayerRingControlls = AddRingControls(*manager.AllPlayerControls);
    if (manager.PlayerInterface) {
        Button& start = AddRingButton(*manager.PlayerInterface);
        // The button is the only thing here that starts the fight, so without a player interface
        // StartFight stays unbound.
        start.OnClick.Bind(fight, &RingFightManager::StartFight);
        manager.RingFightButton = start.Self();
    }
}

}  // namespace population

// The gang's meeting in the street. The cars roll in, the boss's two war robots step out in their place, and
// the boss talks the attack through with them, then phones his henchman on a street corner, who sends the
// gangsters off firing into the air. The scripter keeps the timetable of cameras, talk and lines; the
// director moves the cars and plays the voices.
#include "content/clips/humanoid/talking.h"
#include "content/cutscenes/cut_scene_set.h"
#include "content/cutscenes/props.h"
#include "content/models/characters/humanoid.h"
#include "content/models/vehicles/car.h"
#include "content/palette.h"
#include "content/screens/theme.h"
#include "core/audio/sound_and_captions.h"
#include "gameplay/cutscenes/cut_scene_scripter.h"
#include "gameplay/cutscenes/cutscene_projectile_firing.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"
#include "platform/ui/text.h"

namespace cutscenes {
namespace {

constexpr float GiantScale = 2;
// The henchman's street corner, away from the yard.
constexpr Vec3 Corner{0, 0, -34};
constexpr float TracerSpeed = 900, TracerDelay = .25f;

struct Said {
    const char* speaker;
    const char* clip;
    float at;
};
// The times come from the scripter's own constants, so voices and text move together when those
// change. More than LineCount entries will not compile, but fewer will, and leave null names at
// the end for BuildDialogue to trip on.
const Said Lines[CutSceneScripter::LineCount] = {
    {speakers::Boss, "boss_tonight", CutSceneScripter::BossTalks},
    {"Aurora Zeta", "aurora_ready", CutSceneScripter::RobotATalks},
    {speakers::Boss, "boss_lirra", CutSceneScripter::BossAnswers},
    {"Murder Witch", "witch_tear", CutSceneScripter::RobotBTalks},
    {speakers::Boss, "boss_phone", CutSceneScripter::BossPhones},
    {"Henchman", "henchman_ready", CutSceneScripter::HenchmanAnswers},
    {"Henchman", "henchman_go", CutSceneScripter::HenchmanOrders},
};

// The boss dresses better than his men: a dark suit, and no cap.
models::Look BossLook() {
    // Whatever is not overridden below still comes from the gangster look made for 90, so another
    // number can change more than the face.
    models::Look look = models::GangsterLook(90);
    look.figure.outfit = models::Outfit::Office;
    look.figure.hair = models::Hair::Bald;
    look.colours.main = palette::Charcoal;
    look.colours.second = palette::Ink;
    return look;
}

// A fixed camera, framing `target` from `eye`, shown and hidden by the scripter. They share a group that the
// director shows for the length of the scene, so that none is left on at its end.
Ref<Object> AddStill(Object& set, const char* name, Vec3 eye, Vec3 target, bool shown = false) {
    // The group must already exist, as it is dereferenced unchecked: VillainsPlan adds "Cameras"
    // before it calls BuildYard and BuildCorner.
    const Ref<Object> group = set.Find("Cameras");
    VirtualCamera& camera = AddShotCamera(*group, name, 42);
    // Eye and target are both in the set's space, since the group sits at its middle. They must
    // differ, or there is no direction to look in.
    camera.Self().SetLocalPosition(eye).SetLocalRotation(LookRotation(target - eye));
    camera.Self().SetActive(shown);
    return camera.Self();
}

Object& AddInHand(Object& actor, const char* name, const ModelData& model) {
    // The actor needs its model before this, so that the hand can be found. With no such bone the
    // prop hangs from the actor itself, at the same offset.
    const Ref<Object> hand = actor.Find(bones::RightHand);
    Object& held = (hand ? *hand : actor).AddChild(name).SetLocalPosition(humanoid::Grip);
    held.Add<Model>(model);
    return held;
}

Object& AddGiant(Object& group, const char* name, const ModelData& model, Vec3 at, float yaw) {
    Object& giant = group.AddChild(name).SetLocalPosition(at).SetLocalEuler({0, yaw, 0});
    giant.SetLocalScale(Vec3(GiantScale));
    giant.Add<Model>(model);
    AddActing(giant, controllers::Talker());
    return giant;
}

// Builds the first half of the scene and hands its objects to the scripter by reference. The cars
// move on the director's timeline, while the robots and the phone are built hidden and nothing
// here shows them: that is left to the scripter.
void BuildYard(Object& set, CutSceneScripter& scripter, TimelineDirector& director) {
    Object& cars = set.AddChild("EnemyCars");
    const Color paint[] = {palette::Charcoal, palette::Violet, palette::Brick};
    for (int i = 0; i < 3; ++i) {
        Object& car = AddProp(cars, "Car", models::Car(paint[i]), {0, 0, 0});
        const float x = -6.f + 6 * i;
        // The three cars start level at z -40, at x -6, 0 and 6, and brake to a stop at 4 s. The i
        // % 2 term parks the middle one at z -4, two behind the others at -2. On its way it
        // crosses Corner, where the second group of characters starts out hidden.
        director.Script.Move(
            car, {{0, {x, 0, -40}, {0, 0, 0}}, {4, {x, 0, -2.f - 2 * (i % 2)}, {0, 0, 0}, Ease::Out}});
    }
    scripter.EnemyCars = cars;

    Object& robots = set.AddChild("EnemyRobots");
    robots.SetActive(false);
    scripter.AuroraZetaRobot = AddGiant(robots, "AuroraZeta", models::AuroraZeta(), {-4.5f, 0, 6.5f}, 160);
    scripter.MurderWitchRobot = AddGiant(robots, "MurderWitch", models::MurderWitch(), {4.5f, 0, 6.5f}, 200);
    scripter.EnemyRobots = robots;

    Object& first = set.AddChild("Scene1Characters");
    Object& boss = AddActor(first, "EnemyBoss", BossLook(), {0, 0, 3.5f}, 180);
    boss.SetLocalScale(Vec3(1.08f));
    scripter.EnemyBoss = boss;
    Object& phone = AddInHand(boss, "CellPhone", Phone());
    phone.SetActive(false);
    scripter.CellPhone = phone;
    // Adding 40 keeps the number positive for the cast to unsigned, which is undefined for a float
    // of -1 or less. The two guards get 38 and 41, and so can look different.
    for (const Vec3& at : {Vec3(-1.6f, 0, 4.6f), Vec3(1.6f, 0, 4.6f)})
        AddActor(first, "Bodyguard", models::GangsterLook(static_cast<uint32_t>(at.x + 40)), at, 180);
    scripter.Scene1Characters = first;

    scripter.EnemyCarsCamera = AddStill(set, "EnemyCarsCamera", {7, 5, -16}, {0, 1, -3}, true);
    scripter.EnemyBossCamera = AddStill(set, "EnemyBossCamera", {1.3f, 1.9f, -.6f}, {0, 1.55f, 3.5f});
    // This camera and the next aim 3.2 up at the x and z where the giants were placed above, so
    // moving a giant or changing GiantScale means framing it anew.
    scripter.EnemyRobotACam = AddStill(set, "EnemyRobotACam", {-2, 2, 0}, {-4.5f, 3.2f, 6.5f});
    scripter.EnemyRobotBCam = AddStill(set, "EnemyRobotBCam", {2, 2, 0}, {4.5f, 3.2f, 6.5f});
}

// Builds the second half around Corner: the henchman with his phone, and four gangsters with guns.
// The group starts hidden, and the scripter gets references to it, its people and its cameras.
void BuildCorner(Object& set, CutSceneScripter& scripter, TimelineDirector& director) {
    Object& second = set.AddChild("Scene2Characters");
    second.SetActive(false);
    Object& henchman = AddActor(second, "EnemyHenchman", models::GangsterLook(7), Corner, 0);
    scripter.EnemyHenchman = henchman;
    // The one animator cue that this scene puts on the timeline. AddActor has already added the
    // animator, so the dereference holds.
    director.Script.At(CutSceneScripter::HenchmanAnswers, *henchman.Get<Animator>(), &Animator::SetTrigger,
                       "TalkC");
    Object& phone = AddInHand(henchman, "HenchmanCellphone", Phone());
    phone.SetActive(false);
    scripter.HenchmanCellphone = phone;

    uint32_t seed = 20;
    for (const float x : {-2.2f, -.8f, .8f, 2.2f}) {
        // The outer men stand farther back, which bends the row: 2.2 to the side gives z -3.16
        // from the corner, and .8 gives -2.74.
        const Vec3 at = Corner + Vec3(x, 0, -2.5f - std::abs(x) * .3f);
        Object& gangster = AddActor(second, "Gangster", models::GangsterLook(seed++), at, 0);
        AddInHand(gangster, "Pistol", models::Pistol());
        // A bare marker of where the gangster starts, placed under the set and not under him, so
        // that it stays when he moves. Both lists grow in the same pass, so equal indices belong
        // to the same man.
        Object& start = set.AddChild("GangsterStart").SetLocalPosition(at);
        scripter.Gangsters.push_back(gangster);
        scripter.ResetterTransforms.push_back(start);

        // Into the air, once the henchman has given the word.
        Object& muzzle = gangster.AddHiddenChild("Muzzle").SetLocalPosition({.35f, 2.2f, .2f});
        // Tips the muzzle's +z to 75 degrees above level, so the shots go up and slightly forward.
        // It hangs from the gangster and not from his pistol, so his arm's movement does not swing
        // the aim.
        muzzle.SetLocalEuler({-75, 0, 0});
        auto& gun = muzzle.Add<CutsceneProjectileFiring_1>();
        gun.projectileToSpawn = Tracer();
        gun.speed = static_cast<int>(TracerSpeed);
        // The seed has already been advanced above, so it runs from 21 to 24 here and the delays
        // are .25, .3, .35 and .25. That keeps the four guns from all firing in step.
        gun.fireDelay = TracerDelay + .05f * (seed % 3);
        gun.NextFireBurstTime = 1;
        gun.isAutoRepeat = true;
        // The gun repeats by itself, so this window is what bounds the firing: from .6 s after the
        // order until the scene ends.
        director.Script.Show(muzzle, CutSceneScripter::HenchmanOrders + .6f, VillainsPlanSeconds);
    }
    scripter.Scene2Characters = second;

    // Eyes and targets are offsets from Corner, as the people's places are, so moving Corner takes
    // the whole shot along.
    scripter.EnemyHenchmanCamera =
        AddStill(set, "EnemyHenchmanCamera", Corner + Vec3(.7f, 1.7f, 2.6f), Corner + Vec3(0, 1.6f, 0));
    scripter.EnemyHenchmanCameraB =
        AddStill(set, "EnemyHenchmanCameraB", Corner + Vec3(2.5f, 2.2f, 5), Corner + Vec3(0, 1.2f, -1.5f));
    scripter.EnemyHenchmanCameraC =
        AddStill(set, "EnemyHenchmanCameraC", Corner + Vec3(-7, 6, 9), Corner + Vec3(0, 2, -2));
}

// The dialog box of the scripter, and the voices of its lines at the same times.
void BuildDialogue(Object& set, CutSceneScripter& scripter, TimelineDirector& director) {
    // This scene never calls AddTalk, so this call is what makes the bars.
    Object& letterbox = LetterboxOf(set);
    Object& captions = theme::AddPlaced(letterbox, "Captions", {anchor::Bottom, {0, 92}, {1000, 96}});
    Object& box = theme::AddPanel(captions, "DialogBox", {.size = {1000, 96}});
    box.SetActive(false);
    scripter.DialogBox = box;
    scripter.DialogText = theme::AddText(box, "DialogText", "",
                                         {.size = 28, .color = theme::TextColor, .edge = TextEdge::Shadow},
                                         {.size = {950, 84}});
    letterbox.Add<MusicCaptionOnOff>().CutscenCanvas = captions;

    // Dialogues is filled in the order of Lines, so that order must stay the scripter's own.
    // Unlike in AddTalk, the voice's window is fixed and not drawn from the clip: it opens .3 s
    // after the line's time and shuts at 6.5 s, so a clip longer than 6.2 s is cut off.
    for (const Said& line : Lines) {
        const AudioClip clip(line.clip);
        scripter.Dialogues.push_back(Subtitle(line.speaker, clip.Caption()));
        auto& voice = set.AddChild(std::string("Voice_") + line.clip).Add<AudioSource>(clip);
        director.Script.During(line.at + .3f, line.at + 6.5f, voice, &AudioSource::Play, &AudioSource::Stop);
    }
}

}  // namespace

Template VillainsPlan(Stage stage) {
    // The stage is captured by value, since the template is built from after this function has
    // returned.
    return Template("VillainsPlan", [stage](Object& root) {
        auto& director = root.Add<TimelineDirector>();
        Object& set = BeginSet(root, stage, director, VillainsPlanSeconds);
        auto& scripter = set.Add<CutSceneScripter>();
        // Must come before BuildYard and BuildCorner, whose AddStill calls look this group up by
        // name.
        director.Script.Show(set.AddHiddenChild("Cameras"), 0, VillainsPlanSeconds);
        BuildYard(set, scripter, director);
        BuildCorner(set, scripter, director);
        BuildDialogue(set, scripter, director);
    });
}

}  // namespace cutscenes

// The boss of the street comes out to fight: the warehouse's roller door bursts off its runners and his music
// starts, he strides out under the sign onto the street, the camera closes on his face, and he points at the
// hero and taunts him.
#include "content/cutscenes/boss_arrival.h"

#include "content/clips/humanoid/talking.h"
#include "content/cutscenes/cut_scene_set.h"
#include "content/effects/kit/effect.h"
#include "content/models/brawlers/brawlers.h"
#include "content/models/street_night/street_night.h"
#include "content/scenes/secret_mode/night_street.h"
#include "content/scenes/secret_mode/street_sounds.h"
#include "gameplay/secret_mode/audio/audio_player.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"

namespace {

using namespace cutscenes;

constexpr float Bursts = 1, StepsOut = 1.5f, Arrives = 3.6f, CloseUp = 3.7f, Taunts = 4.9f,
                ArrivalSeconds = 7.6f;

// From the boss's mark, in the street's own frame: the door stands back on the pavement.
Vec3 DoorFrom(const NightStreet& street) {
    constexpr float Behind = 4;
    return {0, 0, street.warehouseDoor ? street.warehouseDoor->Position().z - street.bossMark.z : -Behind};
}

void BuildDoor(Object& set, Timeline& script, const NightStreet& street) {
    const Vec3 door = DoorFrom(street);
    if (street.warehouseDoor) script.At(Bursts, *street.warehouseDoor, &Object::Hide);
    // Its slats fly out across the street and skid to a stop.
    for (int slat = 0; slat < 5; ++slat) {
        Object& piece = set.AddHiddenChild("Slat");
        piece.Add<Model>(models::DoorSlat());
        const float across = (slat - 2) * 1.1f, height = .6f + slat * .8f;
        const Vec3 from = door + Vec3(across * .4f, height, .2f);
        const Vec3 landed{across * 1.6f, .05f, 1.5f + (slat % 3) * 1.2f};
        script.Show(piece, Bursts, ArrivalSeconds)
            .Move(piece, {{Bursts, from, {0, 0, 0}},
                          {Bursts + .35f, (from + landed) / 2.f + Vec3(0, 1.2f, 0), {-120, 40.f * slat, 30}},
                          {Bursts + .7f, landed, {-90, 80.f * slat, 0}, Ease::Out}});
    }
    Object& inside = set.AddHiddenChild("InsideLights").SetLocalPosition(door);
    inside.Add<Model>(models::WarehouseInsideGlow());
    script.Show(inside, Bursts, ArrivalSeconds);
    Object& dust = set.AddHiddenChild("Dust").SetLocalPosition(door + Vec3(0, 1, .5f));
    effects::AddEffect(dust, {{.look = effects::looks::Puff(),
                               .burst = 24,
                               .emitter = Emitter::Box({4.5f, 3.5f, .5f}).Along(axis::Forward),
                               .life = {1, 1.8f},
                               .speed = {2, 5},
                               .size = {.6f, 1.3f},
                               .drag = 1.2f,
                               .sizeOverLife = effects::curves::Swell,
                               .color = Lerp(palette::Slate, palette::Ink, .3f)}});
    script.Show(dust, Bursts, ArrivalSeconds);
    auto& bang = set.AddChild("DoorBurst").Add<AudioSource>(AudioClip("door_burst"));
    script.During(Bursts, ArrivalSeconds, bang, &AudioSource::Play, &AudioSource::Stop);
}

void BuildBoss(Object& set, Timeline& script, const NightStreet& street) {
    const Vec3 door = DoorFrom(street);
    // In the dark behind the door until it goes.
    const Vec3 inside = door - Vec3(0, 0, 1);
    Object& boss = set.AddHiddenChild("Boss").SetLocalPosition(inside).SetLocalScale(Vec3(models::BossScale));
    boss.Add<Model>(models::GangBoss());
    Animator& moves = AddActing(boss, controllers::Talker());
    moves.ApplyRootMotion = false;
    // He turns to the hero, who comes from +x, to point and laugh.
    script.Show(boss, Bursts, ArrivalSeconds)
        .Move(boss, {{StepsOut, inside, {0, 0, 0}},
                     {Arrives, {0, 0, 0}, {0, 0, 0}, Ease::Out},
                     {Taunts, {0, 0, 0}, {0, 0, 0}},
                     {Taunts + .4f, {0, 0, 0}, {0, 40, 0}, Ease::InOut}})
        .At(StepsOut, moves, &Animator::SetTrigger, "Walk")
        .At(Arrives, moves, &Animator::SetTrigger, "Idle")
        .At(CloseUp, moves, &Animator::SetTrigger, "TalkA")
        .At(Taunts, moves, &Animator::SetTrigger, "AttackPointer");
}

void BuildShots(Object& set, Timeline& script, const NightStreet& street) {
    const Vec3 door = DoorFrom(street);
    // The door from across the street; the boss from low down, the sign over him; his face; the taunt.
    VirtualCamera& wide = AddShotCamera(set, "DoorCamera", 50);
    const Vec3 from = street.bossShotFrom - street.bossMark, at = street.bossShotAt - street.bossMark;
    script.Shot(wide.Self(), {{0, from, at}, {StepsOut, Lerp(from, at, .12f), at - Vec3(0, .3f, 0)}});
    VirtualCamera& low = AddShotCamera(set, "LowCamera", 48);
    script.Shot(low.Self(), {{StepsOut + .05f, {2.6f, .5f, 4.5f}, door + Vec3(0, 3, 0)},
                             {Arrives, {1.8f, .6f, 3.6f}, {0, 2.4f, -1}}});
    VirtualCamera& close = AddShotCamera(set, "FaceCamera", 34);
    const float eyes = 1.7f * models::BossScale;
    script.Shot(close.Self(), {{Arrives + .05f, {.9f, eyes - .2f, 3.2f}, {0, eyes - .1f, 0}},
                               {Taunts, {.6f, eyes - .25f, 2.6f}, {0, eyes - .1f, 0}}});
    VirtualCamera& taunt = AddShotCamera(set, "TauntCamera", 42);
    script.Shot(taunt.Self(), {{Taunts + .05f, {3.4f, 1.5f, 5.2f}, {0, 1.9f, 0}},
                               {ArrivalSeconds, {2.8f, 1.4f, 4.4f}, {0, 1.9f, 0}}});
}

}  // namespace

Object& AddBossArrival(Object& parent, const NightStreet& street, std::function<void()> done) {
    Object& root = parent.AddChild("BossArrivalSet");
    auto& director = root.Add<TimelineDirector>();
    Object& set = BeginSet(root, {street.bossMark, 0}, director, ArrivalSeconds);
    BuildDoor(set, director.Script, street);
    BuildBoss(set, director.Script, street);
    BuildShots(set, director.Script, street);
    AddTalk(set, director,
            {{CloseUp, speakers::Boss, "street_boss_knock"}, {Taunts, speakers::Boss, "street_boss_taunt"}});
    // The street's groove gives way to the boss's as the door goes.
    director.Script.At(Bursts, director,
                       [] { secret_mode::GlobalAudioPlayer::PlayMusic(street_sounds::BossMusic); });
    director.Script.LastUntil(ArrivalSeconds);
    director.OnStopped.Bind(director, [done](TimelineDirector&) {
        if (done) done();
    });
    return root;
}

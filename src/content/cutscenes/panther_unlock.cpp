// The panther joins the hero: the agent calls to say that the lab has sent a new form, a robot panther steps
// to the edge of a roof above the street, leaps down in front of the robot, and the robot scans it and takes
// its form.
#include <limits>

#include "content/city/city_plan.h"
#include "content/city/map_roofs.h"
#include "content/clips/animals/animal_controller.h"
#include "content/clips/humanoid/talking.h"
#include "content/clips/quadruped/beasts.h"
#include "content/cutscenes/cut_scene_set.h"
#include "content/effects/scan_light.h"
#include "content/models/characters/robot.h"
#include "content/models/creatures/panther.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/model.h"
#include "platform/sequence/timeline/timeline_director.h"
#include "platform/sequence/virtual_camera.h"

namespace cutscenes {
namespace {

// Roofs that a cat would leap from: over a shop front, well under the towers.
constexpr float LowestRoof = 7, HighestRoof = 26;
// The robot stands this far out from the facade, on the pavement.
constexpr float FromFacade = 5.5f;
// The panther stands on the cornice at the roof's edge, so that the street sees it over the lip, and lands
// this far in front of the robot.
constexpr float OnTheRoof = .15f, OnTheCornice = .3f, LandsAhead = 2.6f;

// When things happen, in seconds.
constexpr float Calls = .5f, LooksUp = 4.2f, SeenOnRoof = 4.6f, Leaps = 6.9f, Lands = 8.3f, Scans = 9.2f,
                TakesForm = 11.3f, Online = 11.8f;

struct Roofline {
    Stage stage;
    // From the robot's feet, in the set's space: up to the roof, and out to its edge.
    float height = 0;
    float distance = FromFacade;
};

Vec2 ClosestOnRect(Vec2 point, Vec2 middle, Vec2 size) {
    return glm::clamp(point, middle - size / 2.f, middle + size / 2.f);
}

// The building of the right height whose front lies nearest to `near`; the robot stands out in the street
// before it, facing it.
Roofline FindRoofline(Vec3 near) {
    const Vec2 at{near.x, near.z};
    Roofline best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const city::BlockSpot& block : city::AllBlocks()) {
        for (const city::Roof& roof : city::RoofsOf(block)) {
            if (roof.round || roof.boom || roof.height < LowestRoof || roof.height > HighestRoof) continue;
            const Vec2 edge = ClosestOnRect(at, roof.middle, roof.size);
            const float distance = Length(edge - at);
            if (distance < .5f || distance >= bestDistance) continue;
            bestDistance = distance;
            const Vec2 out = (at - edge) / distance;
            const Vec2 stand = edge + out * FromFacade;
            best.stage = {{stand.x, city::KerbHeight, stand.y}, glm::degrees(std::atan2(-out.x, -out.y))};
            best.height = roof.height - city::KerbHeight;
        }
    }
    return best;
}

void BuildRobot(Object& set, TimelineDirector& director) {
    Timeline& script = director.Script;
    Object& hero = set.AddChild("Hero");
    hero.Add<Model>(models::Robot());
    Animator& moves = AddActing(hero, controllers::Talker());
    script.At(Calls, moves, &Animator::SetTrigger, "TalkC")
        .At(LooksUp, moves, &Animator::SetTrigger, "Idle")
        .At(Lands + .4f, moves, &Animator::SetTrigger, "AttackPointer")
        .At(TakesForm + .2f, moves, &Animator::SetTrigger, "Attack");
    Object& glow = hero.AddHiddenChild("TakesForm", effects::ScanLight(2));
    script.Show(glow, TakesForm, PantherUnlockSeconds);
}

// On the roof it paces to the edge and crouches, leaps in an arc over the pavement, lands before the robot
// and stands for the scan, which it goes into.
void BuildPanther(Object& set, TimelineDirector& director, const Roofline& roof) {
    Timeline& script = director.Script;
    const float top = roof.height, edge = roof.distance;
    Object& panther = set.AddHiddenChild("Panther");
    panther.Add<Model>(models::Panther());
    Animator& moves =
        AddActing(panther, controllers::AnimalMotor(creatures::PantherClips(), controllers::SnakeJump));
    moves.ApplyRootMotion = false;
    script.Show(panther, SeenOnRoof - 1.2f, TakesForm);
    const Vec3 back{-1.8f, top, edge + 2.5f}, brink{0, top + OnTheCornice, edge + OnTheRoof},
        ground{0, 0, LandsAhead};
    script.Move(panther, {{SeenOnRoof - 1.2f, back, {0, 150, 0}},
                          {SeenOnRoof, brink, {0, 180, 0}, Ease::Out},
                          {Leaps, brink, {0, 180, 0}},
                          {Leaps + .55f, glm::mix(brink, ground, .45f) + Vec3(0, 2.4f, 0), {0, 180, 0}},
                          {Lands, ground, {0, 180, 0}, Ease::In}});
    script.At(SeenOnRoof - 1.2f, moves, &Animator::SetFloat, controllers::AnimalPace, 1.f, 0.f)
        .At(SeenOnRoof, moves, &Animator::SetFloat, controllers::AnimalPace, 0.f, .2f)
        .At(Leaps - .15f, moves, &Animator::Play, controllers::SnakeJump)
        .At(Lands + .5f, moves, &Animator::Play, "JumpBothLegs");
    Object& growl = panther.AddChild("Growl");
    auto& roar = growl.Add<AudioSource>(AudioClip("beast_growl"));
    script.During(SeenOnRoof + 1, SeenOnRoof + 2.2f, roar, &AudioSource::Play, &AudioSource::Stop);
    Object& landing = panther.AddChild("Landing");
    auto& thud = landing.Add<AudioSource>(AudioClip("beast_pounce"));
    script.During(Lands - .05f, Lands + 1, thud, &AudioSource::Play, &AudioSource::Stop);
    Object& scan = panther.AddHiddenChild("Scan", effects::ScanLight(1.2f));
    script.Show(scan, Scans, TakesForm);
}

void BuildShots(Object& set, TimelineDirector& director, const Roofline& roof) {
    Timeline& script = director.Script;
    const float top = roof.height, edge = roof.distance;
    // Before the robot as it takes the call, the building behind the camera.
    VirtualCamera& call = AddShotCamera(set, "CallCamera", 40);
    script.Shot(call.Self(),
                {{0, {1.8f, 1.7f, 3.4f}, {0, 1.4f, 0}}, {LooksUp, {1.3f, 1.6f, 2.8f}, {0, 1.45f, 0}}});
    // From the street, up at the roof's edge where the panther comes into view.
    VirtualCamera& up = AddShotCamera(set, "RoofCamera", 15);
    script.Shot(up.Self(), {{LooksUp, {-1.4f, 1.2f, -5.5f}, {0, top + .6f, edge + OnTheRoof}},
                            {SeenOnRoof + 1.4f, {-1.6f, 1.1f, -6.2f}, {0, top + .8f, edge + OnTheRoof}}});
    // Out in the air before the roof's edge: the panther at the brink, the street far below it.
    VirtualCamera& brink = AddShotCamera(set, "BrinkCamera", 44);
    script.Shot(brink.Self(),
                {{SeenOnRoof + 1.4f, {2.8f, top + 1.3f, edge - 2.6f}, {0, top + .3f, edge + .6f}},
                 {Leaps, {2.3f, top + 1, edge - 2.2f}, {0, top + .2f, edge + .5f}}});
    // From along the street, the whole leap from the roof to the pavement.
    VirtualCamera& leap = AddShotCamera(set, "LeapCamera", 58);
    script.Shot(leap.Self(), {{Leaps, {-13, 2.2f, -3}, {0, top * .55f, edge * .7f}},
                              {Lands + .3f, {-9, 1.8f, -1.5f}, {0, 1, LandsAhead}, Ease::Out}});
    // The two face to face, and the scan.
    VirtualCamera& scan = AddShotCamera(set, "ScanCamera", 42);
    script.Shot(scan.Self(), {{Lands + .3f, {3.4f, 1.6f, 1.2f}, {0, .9f, 1.4f}},
                              {TakesForm, {3, 1.5f, .6f}, {0, 1, 1.2f}}});
    // Close on the robot as the new form settles in.
    VirtualCamera& online = AddShotCamera(set, "OnlineCamera", 36);
    script.Shot(online.Self(), {{TakesForm, {1.2f, 1.5f, 2.6f}, {0, 1.3f, 0}},
                                {PantherUnlockSeconds, {.9f, 1.6f, 2.1f}, {0, 1.4f, 0}}});
}

}  // namespace

Stage PantherStage(Vec3 near) { return FindRoofline(near).stage; }

// The roofline is found now, while the city's buildings are still remembered: later, laying out every block
// again would build them all anew and keep them.
Template PantherUnlock(Vec3 near) {
    return Template("PantherUnlock", [roof = FindRoofline(near)](Object& root) {
        auto& director = root.Add<TimelineDirector>();
        Object& set = BeginSet(root, roof.stage, director, PantherUnlockSeconds);
        BuildRobot(set, director);
        BuildPanther(set, director, roof);
        BuildShots(set, director, roof);
        AddTalk(set, director,
                {{Calls, speakers::Agent, "panther_sending"},
                 {LooksUp - .3f, speakers::Agent, "panther_look_up"},
                 {Lands + .6f, speakers::Agent, "panther_take_her"},
                 {Online, speakers::Lirra, "panther_online"}});
    });
}

}  // namespace cutscenes

/*
 * Builds a gang as one object with a trigger sphere round it and four gangsters standing in pairs.
 * The gang's own components come first, because each gangster is given a reference to the
 * MobInteractable and is entered in its lists. The caller's builder turns each bare child into a
 * fighter and returns its AI, which the hit detector then holds. Partners are linked last, once
 * all of them exist.
 */
#include "content/population/gangs.h"

#include <array>

#include "content/effects/rewards.h"
#include "content/models/kit/model_builder.h"
#include "content/palette.h"
#include "core/layers.h"
#include "core/pools/parent_pool.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "platform/scene/spawn.h"
#include "world/enemies/enemy_ai_pre.h"
#include "world/gangs/mob_interactable.h"

namespace population {
namespace {

using namespace palette;

// Walking this near the gang engages it.
constexpr float EngageRadius = 14;
constexpr float MarkerHeight = 2.4f;
// Each pair stands face to face, chatting, on either side of the gang's middle.
struct Home {
    Vec3 at;
    float yaw;
};
// Partners must be neighbours in this list, at 0 and 1, 2 and 3, because the gang pairs them by
// index. The first two stand 1.6 m apart, one turned to 0 and the other to 180 degrees.
constexpr std::array<Home, 4> Homes{{
    {{-3.5f, 0, -.8f}, 0},
    {{-3.5f, 0, .8f}, 180},
    {{3.2f, 0, -.6f}, 20},
    {{3.6f, 0, .9f}, 200},
}};

void SculptDanger(ModelBuilder& m) {
    m.Extrude({{0, .5f}, {.45f, -.3f}, {-.45f, -.3f}}, .06f, Red).Bevel(.02f);
    m.Box({.09f, .3f, .08f}, White).At(0, .07f, 0);
    m.Box({.09f, .09f, .08f}, White).At(0, -.18f, 0);
}

void SculptCrossHair(ModelBuilder& m) {
    m.Cylinder(.4f, .05f, Glow(Red, .8f), 12).Pitch(90);
    m.Box({.9f, .07f, .07f}, Glow(Red, .8f));
    m.Box({.07f, .9f, .07f}, Glow(Red, .8f));
}

// Lies flat, unlike the upright cross-hair, so that it reads from above on the map.
void SculptBlip(ModelBuilder& m) {
    m.Cylinder(3, .2f, Red, 10);
    m.Box({1.6f, .3f, .5f}, White);
}

ModelData Danger() { return Built<SculptDanger>(); }
ModelData CrossHair() { return Built<SculptCrossHair>(); }
ModelData Blip() { return Built<SculptBlip>(); }

// The index picks the place, names the children and goes on to the builder, so it must stay below
// the size of Homes.
Object& AddGangster(Object& gang, MobInteractable& mob, const GangsterBuilder& arm, int index) {
    const std::string number = std::to_string(index);
    const Pose home{Homes[index].at, Euler(0, Homes[index].yaw, 0)};
    // The home is a child of the gang and not of the gangster, so it stays put when he walks off.
    gang.AddChild("Home" + number).SetLocalPose(home);
    Object& gangster = gang.AddChild("Gangster" + number);
    gangster.SetTag(tags::Enemy).SetLayer(layers::Characters).SetLocalPose(home);
    gangster.Add<ParentPool>().MobTriggerPool = mob;
    EnemyAIPre& ai = arm(gangster, index);
    auto& detector = gangster.Add<AggressiveHitDetector>();
    detector.EnemyIntelligence = ai;
    detector.GunDrawTransform = gangster.AddChild("DrawnGun").SetLocalPosition({.25f, 1.3f, .45f});
    detector.DangerCanvas = gangster.AddChild("Danger").SetLocalPosition({0, MarkerHeight, 0});
    detector.DangerCanvas->Add<Model>(Danger());
    detector.CrossHair = gangster.AddHiddenChild("CrossHair").SetLocalPosition({0, MarkerHeight, 0});
    detector.CrossHair->Add<Model>(CrossHair());
    detector.MapSprite = gangster.AddHiddenChild("MapSprite").SetLayer(layers::Map);
    detector.MapSprite->Add<Model>(Blip()).Tint = colors::White;
    // Both lists grow together, so entry i of the positions is the home of gangster i.
    mob.GangsterPositions.push_back(*gang.Find("Home" + number));
    mob.Gangsters.push_back(gangster);
    return gangster;
}

}  // namespace

// The builder is copied into the template and runs afresh for each gang that is spawned, once per
// home.
Template Gang(GangsterBuilder arm) {
    return [arm](Object& gang) {
        gang.Add<SphereCollider>(EngageRadius, Vec3(0, 1, 0)).MakeTrigger(layers::Zone);
        auto& mob = gang.Add<MobInteractable>();
        mob.PoolSize = static_cast<int>(Homes.size());
        auto& trigger = gang.Add<MobTrigger>();
        trigger.Particles = gang.AddChild("Particles", effects::ReadyGlow(Red));
        trigger.MobBlip = gang.AddChild("Blip").SetLayer(layers::Map).SetLocalPosition({0, 1, 0});
        trigger.MobBlip->Add<Model>(Blip());
        std::array<AggressiveHitDetector*, Homes.size()> members{};
        for (int i = 0; i < static_cast<int>(Homes.size()); ++i)
            members[i] = &*AddGangster(gang, mob, arm, i).Get<AggressiveHitDetector>();
        // Flipping the lowest bit of the index gives the partner: 0 and 1 swap, as do 2 and 3.
        // This needs an even number of homes; with five, index 4 would look for a member 5 that is
        // not there.
        for (size_t i = 0; i < members.size(); ++i) members[i]->PairGangster = members[i ^ 1]->Self();
    };
}

}  // namespace population

#include "content/city/surveyor.h"

#include <cmath>

#include "core/tags.h"
#include "platform/physics/collider.h"

namespace city {
namespace {

// A square of buildings is a block and its streets: few enough draw calls, and the far plane culls whole
// blocks. The far versions are drawn to the far plane, the near ones within a block or so.
constexpr BatchOptions FarBatch{.squareSize = 80};
constexpr BatchOptions NearBatch{.squareSize = 40, .vanishDistance = 85};
// Ground is flat and cheap, and casts no shadow.
constexpr BatchOptions SceneryBatch{.squareSize = 160, .castsShadow = false};
// Lamps, trees and roof machinery are lost in the haze long before the far plane.
constexpr BatchOptions SmallThingsBatch{.squareSize = 40, .vanishDistance = 70};
// Anything as tall as this is batched with the buildings, so that it is seen from afar.
constexpr float SmallHeight = 6;

bool IsSquare(float yaw) { return std::fmod(std::abs(yaw) + 1, 90.f) < 2; }

}  // namespace

Surveyor::Surveyor(Object& root)
    : root(root),
      navigation(root.AddChild("Navigation").Add<NavMesh>()),
      ground(root.AddChild("Ground").SetTag(tags::Env).SetLayer(layers::Ground)),
      rim(root.AddChild("Edge").SetLayer(layers::Edge)),
      scenery(SceneryBatch),
      farBuildings(FarBatch),
      nearBuildings(NearBatch),
      smallThings(SmallThingsBatch) {}

void Surveyor::AddGround(const Bounds& box) {
    ground.Add<BoxCollider>(box);
    navigation.AddBox(box);
}

void Surveyor::AddScenery(const ModelData& model, Vec3 place) { scenery.Add(model, place); }

void Surveyor::AddRim(const Bounds& box) { rim.Add<BoxCollider>(box); }

void Surveyor::Add(const Placement& thing) {
    const Quat turn = Euler(0, thing.yaw, 0);
    if (thing.loose) {
        AddLoose(thing, turn);
    } else if (thing.far.mesh) {
        farBuildings.Add(thing.far, thing.foot, turn);
        nearBuildings.Add(thing.model, thing.foot, turn);
    } else if (thing.model.mesh) {
        BatchFor(thing).Add(thing.model, thing.foot, turn);
    }
    if (thing.solid == Vec3(0)) return;
    const Bounds solid = Bounds::Around(thing.foot + axis::Up * thing.solid.y / 2.f, thing.solid);
    // Walkers go round a loose thing even while it is down: it soon stands again.
    navigation.AddBox(solid, nav_areas::Obstacle, turn);
    if (thing.loose) return;
    Object& holder = Holder(thing);
    if (IsSquare(thing.yaw)) {
        holder.Add<BoxCollider>(
            solid.Transformed(Compose(solid.Center(), turn) * Compose(-solid.Center(), NoRotation)));
        return;
    }
    Object& turned = holder.AddChild("Turned").SetLayer(holder.GetLayer()).SetTag(holder.Tag());
    turned.SetPosition(solid.Center()).SetRotation(turn);
    turned.Add<BoxCollider>(thing.solid);
}

// It brings its own body and collider.
void Surveyor::AddLoose(const Placement& thing, Quat turn) {
    if (!loose) loose = &root.AddChild("Loose").SetLayer(layers::Props);
    loose->AddChild(thing.loose.Name(), thing.loose).SetLocalPose({thing.foot, turn});
}

void Surveyor::Finish() {
    scenery.Build(root.AddChild("Scenery").SetLayer(layers::Ground));
    farBuildings.Build(root.AddChild("Skyline").SetLayer(layers::Buildings));
    nearBuildings.Build(root.AddChild("Facades").SetLayer(layers::Buildings));
    smallThings.Build(root.AddChild("Details").SetLayer(layers::Props));
}

// One object for each layer and tag, since a tag belongs to an object.
Object& Surveyor::Holder(const Placement& thing) {
    const int key = thing.climbable ? -1 : thing.layer.index;
    if (Object* known = holders[key]) return *known;
    Object& holder = thing.climbable ? root.AddChild("Buildings").SetTag(tags::Buildings)
                                     : root.AddChild(thing.layer == layers::Ground ? "Quays" : "Props");
    holder.SetLayer(thing.climbable ? layers::Buildings : thing.layer);
    if (thing.layer == layers::Ground) holder.SetTag(tags::Env);
    return *(holders[key] = &holder);
}

StaticBatch& Surveyor::BatchFor(const Placement& thing) {
    return thing.climbable || thing.solid.y > SmallHeight ? farBuildings : smallThings;
}

}  // namespace city

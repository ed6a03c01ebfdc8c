#include "content/city/loose_props.h"

#include "content/models/props/street_props.h"
#include "content/models/stations/stations.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"
#include "world/props/tree_physics.h"

namespace city {
namespace {

struct Toppling {
    // A box from the foot up.
    Vec3 box;
    float mass;
    // The height of its centre of mass, over the middle of its foot. High, so that a push at the hero's
    // height tips it over its narrow foot rather than sliding it along the pavement.
    float balance;
    // It is not drawn beyond this: the city has hundreds, and each is a call of its own.
    float vanishDistance;
};

// Light enough beside the robot, whose forces assume a mass of 1, that a run into one carries it over.
constexpr Toppling Lamp{.box = {.3f, 5, .3f}, .mass = 2, .balance = 3.2f, .vanishDistance = 55};
// The trunk, up into the crown, which sinks into the street where it falls.
constexpr Toppling Tree{.box = {.5f, 5, .5f}, .mass = .8f, .balance = 3, .vanishDistance = 70};
// The counter to the canopy; its weight is up in the roof and the crates.
constexpr Toppling Stall{.box = StallSize, .mass = 1, .balance = 2, .vanishDistance = 60};

Template Loose(const char* name, const ModelData& model, const Toppling& how, bool stall) {
    return Template(name, [model, how, stall](Object& prop) {
        prop.SetLayer(layers::Props);
        prop.Add<Model>(model).VanishDistance = how.vanishDistance;
        auto& body = prop.Add<Rigidbody>(how.mass);
        prop.Add<BoxCollider>(how.box, Vec3(0, how.box.y / 2, 0));
        body.SetCenterOfMass({0, how.balance, 0});
        prop.Add<TreePhysics>().isStall = stall;
    });
}

}  // namespace

Template LooseLamp() { return Loose("Lamp", models::StreetLamp(), Lamp, false); }
Template LooseTree() { return Loose("Tree", models::Tree(), Tree, false); }
Template LooseStall(Color canopy) { return Loose("Stall", models::MarketStall(canopy), Stall, true); }

}  // namespace city

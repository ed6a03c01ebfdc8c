// What stands on the night street to be broken or picked up: crates and oil barrels that burst into pieces,
// the first-aid case that a crate may hold, and the bat.
#include "content/effects/kit/effect.h"
#include "content/models/brawlers/brawlers.h"
#include "content/models/street_night/street_night.h"
#include "content/scenes/secret_mode/night_street.h"
#include "content/scenes/secret_mode/street_fighters.h"
#include "content/scenes/secret_mode/street_sounds.h"
#include "core/layers.h"
#include "gameplay/secret_mode/fighters/street_layers.h"
#include "gameplay/secret_mode/support/breakable_object.h"
#include "gameplay/secret_mode/support/pickups.h"
#include "gameplay/secret_mode/support/time_to_live.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/model.h"

namespace street_props {
namespace {

using namespace secret_mode;
using namespace effects;

// How long broken pieces lie about, and the share of crates that hold a first-aid case.
constexpr float PiecesSeconds = 2.6f;
// Only Crate uses this; MakeBreakable sets every prop's chance to zero first, so a barrel leaves
// nothing but its pieces.
constexpr float HealthChance = 40;
constexpr int HealthRestored = 6;
constexpr float PickupReach = 1.1f;
// The bat lasts for so many blows that land.
constexpr int BatHits = 4;

// Planks or strips of steel that fly out, bounce on the road and shrink away, in a puff of dust.
Template Pieces(const char* name, std::vector<ModelData> pieces, Color dust, float height) {
    // The builder captures copies of the mesh list, the colour and the height, since it can run
    // long after this call has returned. Capturing by reference would leave it reading dead
    // parameters.
    return Template(name, [pieces, dust, height](Object& broken) {
        std::vector<ParticleRecipe> layers;
        // The dust box is as tall as the prop and centred at half that height, because a prop's
        // origin is at its foot: for a height of 1 the centre is at .5.
        const ParticleRecipe puff{.look = looks::Puff(),
                                  .burst = 10,
                                  .emitter = Emitter::Box({.8f, height, .8f}).At({0, height / 2, 0}),
                                  .life = {.5f, .9f},
                                  .speed = {1, 2.5f},
                                  .size = {.3f, .6f},
                                  .drag = 1.5f,
                                  .sizeOverLife = curves::Swell,
                                  .color = dust};
        layers.push_back(puff);
        for (const ModelData& piece : pieces) {
            // One layer for each mesh, three pieces in each, so the two meshes that a crate or a
            // barrel passes give six flying pieces. They live between 2 and 2.6 seconds and
            // collide with the ground layer alone, so they do not bounce off fighters or other
            // props.
            layers.push_back({.look = {.facing = Facing::Tumbling, .mesh = piece.mesh},
                              .burst = 3,
                              .emitter = Emitter::Dome(.3f).At({0, height / 2, 0}),
                              .life = {PiecesSeconds - .6f, PiecesSeconds},
                              .speed = {3, 6},
                              .size = {.8f, 1.1f},
                              .spin = {180, 720},
                              .gravity = 1,
                              .collisions = ParticleCollisions{.mask = layers::Ground, .bounce = .3f},
                              .sizeOverLife = curves::Linger});
        }
        AddEffect(broken, layers);
        // Equal to the longest life a piece can have, so the object goes when the last piece may
        // still be fading. A shorter time would cut pieces off before they have shrunk.
        broken.Add<TimeToLive>().LifeTime = PiecesSeconds;
    });
}

// Sets up what crates and barrels share: one hit destroys the prop, and its pieces are turned to
// the direction of the blow. Call it before any setting of the prop's own, as it overwrites the
// spawn chance.
void MakeBreakable(Object& prop, const char* sound, Template pieces) {
    prop.SetLayer(street_layers::DestroyableObject);
    auto& breakable = prop.Add<BreakableObject>();
    breakable.hitSFX = sound;
    breakable.destroyedGO = std::move(pieces);
    breakable.orientToImpactDir = true;
    breakable.destroyOnHit = true;
    breakable.spawnChance = 0;
}

// A gold shimmer where something is taken.
Template TakenSparkle(Color color) {
    // The colour is captured by value, so each pickup's sparkle keeps its own. The slightly
    // negative gravity lets the stars drift upwards.
    return [color](Object& sparkle) {
        AddEffect(sparkle, {{.look = looks::Star(),
                             .burst = 12,
                             .emitter = Emitter::Sphere(.3f).At({0, .4f, 0}),
                             .life = {.4f, .7f},
                             .speed = {1, 2.5f},
                             .size = {.2f, .35f},
                             .gravity = -.2f,
                             .color = color,
                             .opacity = curves::Fade}})
            .Ending = WhenDone::Stay;
    };
}

}  // namespace

Template Crate() {
    return Template("Crate", [](Object& crate) {
        crate.Add<Model>(models::StreetCrate());
        // Lifting the centre by half the height puts the collider's bottom at the crate's origin,
        // so a crate is placed by the point where it meets the road.
        crate.Add<BoxCollider>(models::StreetCrateSize, Vec3(0, models::StreetCrateSize.y / 2, 0));
        MakeBreakable(crate, street_sounds::CrateBreak,
                      Pieces("BrokenCrate", {models::CratePlank(), models::CrateBoard()},
                             Lerp(palette::Sand, palette::Ink, .45f), models::StreetCrateSize.y));
        // Must follow MakeBreakable, which adds this component and resets its chance to zero; done
        // earlier, there would be nothing to fetch.
        auto& breakable = *crate.Get<BreakableObject>();
        breakable.spawnItem = HealthPack();
        breakable.spawnChance = HealthChance;
    });
}

Template Barrel() {
    return Template("Barrel", [](Object& barrel) {
        barrel.Add<Model>(models::OilBarrel());
        // Raised by half its height, as the crate's box is, so that the barrel too stands on its
        // origin.
        barrel.Add<CapsuleCollider>(models::BarrelRadius, models::BarrelHeight,
                                    Vec3(0, models::BarrelHeight / 2, 0));
        MakeBreakable(barrel, street_sounds::BarrelBreak,
                      Pieces("BrokenBarrel", {models::BarrelShard(), models::BarrelLid()},
                             Lerp(palette::Steel, palette::Ink, .3f), models::BarrelHeight));
    });
}

Template HealthPack() {
    return Template("HealthPack", [](Object& pack) {
        // The scene has the zone layer ignore this one, so a pack does not set off zone triggers.
        pack.SetLayer(layers::Props);
        pack.Add<Model>(models::FirstAidCase());
        // The body lets the pack drop to the road, and the frozen rotation keeps it upright on the
        // way.
        pack.Add<Rigidbody>(.5f).SetConstraints(Freeze::Rotation);
        // Half of .38 is .19, so the box's bottom lies at the pack's origin.
        pack.Add<BoxCollider>(Vec3(.6f, .38f, .3f), Vec3(0, .19f, 0));
        // Three puffs a second that last 1.2 seconds each keep about 3.6 alive at once, enough for
        // the glow to look unbroken.
        AddEffect(pack.AddChild("Glow"), {{.look = looks::Haze(),
                                           .loop = true,
                                           .rate = 3,
                                           .emitter = Emitter().At({0, .3f, 0}),
                                           .life = 1.2f,
                                           .size = 1.2f,
                                           .color = palette::Red.WithAlpha(.35f),
                                           .opacity = curves::Pulse}});
        auto& pickup = pack.Add<HealthPickup>();
        pickup.RestoreHP = HealthRestored;
        pickup.pickupSFX = street_sounds::HealthPickup;
        pickup.pickUpRange = PickupReach;
        // The sparkle is a hidden child of the pack, so it shares the pack's place and goes with
        // it if the pack is destroyed.
        pickup.pickupEffect = pack.AddHiddenChild("Taken", TakenSparkle(palette::Green));
    });
}

// Unlike the health pack, the bat has no body or collider: it stays at the height where it is
// placed, so that must be the road's surface.
Template BatPickup() {
    return Template("BatPickup", [](Object& bat) {
        // The very bat that the hero then holds, lying across the road.
        bat.AddChild("Bat")
            .SetLocalPosition({0, .04f, 0})
            .SetLocalEuler({0, 80, 0})
            .Add<Model>(models::StreetBat());
        AddEffect(bat.AddChild("Glow"), {{.look = looks::Haze(),
                                          .loop = true,
                                          .rate = 2.5f,
                                          .emitter = Emitter().At({0, .15f, 0}),
                                          .life = 1.4f,
                                          .size = 1.6f,
                                          .color = palette::Gold.WithAlpha(.4f),
                                          .opacity = curves::Pulse}});
        auto& pickup = bat.Add<WeaponPickup>();
        pickup.SFX = street_sounds::WeaponPickup;
        pickup.pickUpRange = PickupReach;
        pickup.pickupEffect = bat.AddHiddenChild("Taken", TakenSparkle(palette::Gold));
        // A reference, so the lines below fill in the pickup's own weapon; a copy would lose them
        // all.
        Weapon& weapon = pickup.weapon;
        weapon.weaponName = "Bat";
        weapon.playerHandPrefab = street_fighters::BatInHand();
        weapon.WeaponEndState = street_fighters::BrokenBat();
        weapon.timesToUse = BatHits;
        // Wear is counted by hits, not swings: with four uses, a bat swung ten times that has
        // landed three blows still has one left.
        weapon.degenerateType = DEGENERATETYPE::DEGENERATEONHIT;
        weapon.useSound = street_sounds::BatSwing;
        weapon.breakSound = street_sounds::BatBreak;
        DamageObject& swing = weapon.damageObject;
        swing.animTrigger = "BatSwing";
        swing.damage = 6;
        swing.duration = .55f;
        swing.comboResetTime = 0;
        swing.knockBackForce = 3;
        swing.knockDown = true;
        swing.hitSFX = street_sounds::BatHit;
        swing.CollSize = 1.6f;
        swing.collDistance = 1.1f;
        swing.collHeight = 1.1f;
    });
}

}  // namespace street_props

#include "content/combat/arsenal.h"

#include "character/health/hitbox.h"
#include "combat/weapons/meele_weapon.h"
#include "combat/weapons/ranged_weapon.h"
#include "content/combat/gun_pools.h"
#include "content/effects/gunfire.h"
#include "content/models/characters/humanoid.h"
#include "content/models/weapons/weapons.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/render/portrait.h"

namespace {

using Zorvik::IKSettings;
using Zorvik::MeeleWeapon;
using Zorvik::RangedWeapon;
using Zorvik::Weapon;
using namespace arsenal;
using namespace models;

// The hand's frame turns the weapon's forward down the fist, as the hand hangs at rest.
constexpr Vec3 HeldTurn{90, 0, 0};
// Its top up and its muzzle along the aim: the hand turned so, from the shoulder.
constexpr Vec3 AimedHand{-90, 0, 0};
// The left hand under the fore-end, palm up and fingers across it.
constexpr Vec3 SupportHand{0, 0, 90};

struct Kick {
    float rise;  // quarter turns of the muzzle up
    float push;  // metres back towards the shoulder
};

// `spread` is in hundredths of a metre at the aim point; `range` is the length of a miss's tracer.
struct GunRow {
    const char* shopId;
    models::HeldModel (*model)();
    Hold hold;
    float damage;  // of each bullet
    float fireRate;
    float magazine;
    float reserve;  // spare cartridges
    float spread;
    float range;
    float bullets;  // a shot
    Kick kick;
    const char* sound;
    float flash;
};

struct BladeRow {
    const char* shopId;
    models::HeldModel (*model)();
    float damage;
    float knockBack;  // metres a second
};

// clang-format off
// hurt: the damage of a blow; knock: metres a second that it throws its target back.
const BladeRow Blades[] = {
//   shop   model        hurt knock
    {"ML0", Katana,      60,  2},
    {"ML1", BaseballBat, 45,  5},
    {"ML2", FireAxe,     75,  3},
};

// hurt: each bullet's damage; rate: least real seconds between shots; mag, spare: cartridges loaded and in
// reserve; sprd: spread; range: a miss's tracer; shot: bullets a shot; kick: muzzle rise and push back;
// flash: metres across.
//
// A soldier has 100 hit points: the first pistol takes four shots; a shotgun's pellets, most of which land
// on a man at close range, one or two; automatic guns fire every 0.08 to 0.12 s.
const GunRow Guns[] = {
//   shop    model           hold       hurt rate  mag spare sprd  range shot kick          sound            flash
    {"P0",   ServicePistol,  Pistol,    25,  .3f,  15, 90,   1,    120,  1,   {.08f,-.04f}, "pistol_shot",   .5f},
    {"P1",   Revolver,       Pistol,    50,  .55f, 6,  36,   .5f,  150,  1,   {.14f,-.05f}, "magnum_shot",   .6f},
    {"P2",   HandCannon,     Pistol,    40,  .45f, 7,  42,   1.5f, 130,  1,   {.12f,-.06f}, "magnum_shot",   .7f},
    {"SMG0", CompactSmg,     TwoHanded, 12,  .08f, 32, 192,  3.5f, 100,  1,   {.03f,-.02f}, "smg_shot",      .5f},
    {"SMG1", TacticalSmg,    TwoHanded, 15,  .1f,  30, 180,  2,    120,  1,   {.03f,-.02f}, "smg_shot",      .5f},
    {"SMG2", DrumSmg,        TwoHanded, 14,  .09f, 50, 200,  4,    100,  1,   {.04f,-.03f}, "smg_shot",      .6f},
    {"SG0",  PumpShotgun,    TwoHanded, 18,  .8f,  6,  36,   60,   60,   8,   {.15f,-.08f}, "shotgun_blast", .9f},
    {"SG1",  DoubleBarrel,   TwoHanded, 16,  .45f, 2,  40,   75,   50,   10,  {.18f,-.09f}, "shotgun_blast", 1},
    {"SG2",  CombatShotgun,  TwoHanded, 18,  .25f, 10, 60,   55,   60,   6,   {.1f, -.06f}, "shotgun_blast", .8f},
    {"R0",   AssaultRifle,   TwoHanded, 22,  .11f, 30, 240,  1.5f, 200,  1,   {.04f,-.03f}, "shot",          .6f},
    {"R1",   SniperRifle,    TwoHanded, 100, 1.2f, 5,  30,   0,    300,  1,   {.12f,-.07f}, "sniper_shot",   .8f},
    {"R2",   RocketLauncher, Launcher,  100, 1.2f, 1,  12,   0,    200,  1,   {.06f,-.1f},  "rocket_launch", 1.1f},
};
// clang-format on

// The rocket's force factor: it leaves at about 50 m/s.
constexpr float RocketSpeed = 2.5f;

// The right hand from the right shoulder while aiming, its forward the aim's.
IKSettings PoseFor(Hold hold) {
    switch (hold) {
        case Pistol: return {{-.1f, -.02f, .52f}, AimedHand};
        case TwoHanded: return {{-.08f, -.1f, .36f}, AimedHand};
        case Launcher: return {{-.02f, -.16f, .22f}, AimedHand};
        default: return {{0, 0, 0}, AimedHand};
    }
}

// Up quickly, and back over the rest of the recoil.
Curve Kicked(float peak) { return {{0, 0}, {.25f, peak}, {1, 0}}; }

Sprite IconOf(Object& owner, const ModelData& model) {
    const PortraitOptions side{.size = {256, 128}, .yaw = 90, .elevation = 8};
    return Sprite(AddPortrait(
        owner, [model](Object& subject) { subject.Add<Model>(model); }, side));
}

Object& AddHeld(Object& rightHand, const models::HeldModel& held) {
    Object& object =
        rightHand.AddHiddenChild(held.name).SetLocalPosition(humanoid::Grip).SetLocalEuler(HeldTurn);
    object.AddChild("Model").Add<Model>(held.model);
    return object;
}

Ref<Weapon> AddBlade(Object& rightHand, const BladeRow& row) {
    const models::HeldModel held = row.model();
    Object& object = AddHeld(rightHand, held);
    auto& weapon = object.Add<MeeleWeapon>();
    weapon.damage = row.damage;
    weapon.weaponId = Blade;
    weapon.weaponIdShop = row.shopId;
    weapon.weaponImage = IconOf(rightHand, held.model);

    // Along the blade, from the guard to the tip; bullets pass through it.
    constexpr Vec2 BladeSection{.1f, .16f};
    const float length = held.tip.z;
    Object& edge = object.AddChild("Blade").SetLocalPosition({0, held.tip.y / 2, length / 2});
    edge.Add<BoxCollider>(Vec3(BladeSection.x, BladeSection.y, length)).MakeTrigger(layers::Zone).Disable();
    auto& hitbox = edge.Add<Zorvik::Hitbox>();
    hitbox.collider = edge.Get<Collider>();
    hitbox.damage = row.damage;
    hitbox.isSuperKick = true;
    hitbox.force = row.knockBack;
    weapon.hitbox = hitbox;
    return weapon;
}

Ref<Weapon> AddGun(Object& rightHand, const GunRow& row) {
    const models::HeldModel held = row.model();
    Object& object = AddHeld(rightHand, held);
    object.Add<AudioSource>(AudioClip(row.sound)).Volume = GunVolume;
    auto& gun = object.Add<RangedWeapon>();
    gun.damage = row.damage;
    gun.weaponId = row.hold;
    gun.weaponIdShop = row.shopId;
    gun.weaponImage = IconOf(rightHand, held.model);
    gun.useIKOnIdle = row.hold != Pistol;
    gun.fireRate = row.fireRate;
    gun.magzineSize = row.magazine;
    gun.currentAmmo = row.magazine;
    gun.totalAmmo = row.reserve;
    // The city has no ammunition to pick up, so no gun may run dry for good.
    gun.infinityAmmo = true;
    gun.spread = row.spread;
    gun.range = row.range;
    gun.numOfBulletsPerShot = row.bullets;
    gun.recoilY = Kicked(row.kick.rise);
    gun.recoilZ = Kicked(row.kick.push);
    gun.ikSettings = PoseFor(row.hold);
    gun.leftHandIK =
        object.AddChild("LeftHandGrip").SetLocalPosition(held.foreGrip).SetLocalEuler(SupportHand);
    const bool rocket = row.hold == Launcher;
    gun.raycastShoot = !rocket;
    gun.bullet_Id = rocket ? gun_pools::Rocket : gun_pools::Tracer;
    gun.bulletSpeed = rocket ? RocketSpeed : 1;
    gun.muzzleFlash = object.AddHiddenChild("MuzzleFlash", effects::HeroMuzzleFlash(row.flash, rocket))
                          .SetLocalPosition(held.tip)
                          .Get<ParticleSystem>();
    return gun;
}

}  // namespace

std::vector<Ref<Weapon>> AddArsenal(Object& rightHand) {
    std::vector<std::pair<std::string_view, Ref<Weapon>>> byId;
    for (const BladeRow& row : Blades) byId.emplace_back(row.shopId, AddBlade(rightHand, row));
    for (const GunRow& row : Guns) byId.emplace_back(row.shopId, AddGun(rightHand, row));

    std::vector<Ref<Weapon>> slots{Ref<Weapon>()};
    for (const char* id : SlotOrder)
        for (const auto& [shopId, weapon] : byId)
            if (shopId == id) slots.push_back(weapon);
    return slots;
}

namespace arsenal {

std::vector<Stats> AllStats() {
    std::vector<Stats> all;
    for (const BladeRow& row : Blades) all.push_back({row.shopId, row.damage, 0, 0, 0, row.knockBack});
    for (const GunRow& row : Guns)
        all.push_back({row.shopId, row.damage * row.bullets, 1 / row.fireRate, row.range, row.magazine, 0});
    return all;
}

ModelData ModelOf(std::string_view shopId) {
    for (const BladeRow& row : Blades)
        if (shopId == row.shopId) return row.model().model;
    for (const GunRow& row : Guns)
        if (shopId == row.shopId) return row.model().model;
    return {};
}

}  // namespace arsenal

/*
 * Builds the bodies of armed characters and hands back references to their parts. People get their
 * model and animator on their own object through `Dressed`, bosses on a scaled child through
 * `Giant`. Both end in `Arm`, which hangs the gun, its flash and its bullet spawner from the right
 * hand. The model has to go on first, since the hand that `Arm` looks up comes with it.
 */
#include "content/population/pedestrians_bodies.h"

#include "content/clips/humanoid/people_controllers.h"
#include "content/models/characters/humanoid.h"
#include "content/models/kit/model_builder.h"
#include "content/models/people/people.h"
#include "content/palette.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/scene/object.h"

namespace population {
namespace {

constexpr float BossScale = 2;
// Barrel ends, in the gun's space: it lies along the hanging fist.
constexpr Vec3 PistolMuzzle{0, -.19f, .07f};
constexpr Vec3 RifleMuzzle{0, -.72f, .08f};
constexpr float FlashSize = .12f;

ModelData Flash() {
    ModelBuilder m;
    m.Cone(FlashSize / 2, FlashSize * 2, Glow(palette::Gold), 5).Roll(180);
    return m.Finish();
}

ArmedBody Arm(Object& owner, const Ref<Model>& body, const Ref<::Animator>& animator, const ModelData& gun,
              Vec3 muzzle, bool shown) {
    ArmedBody parts{.Body = body, .Animator = animator};
    Ref<Object> hand = owner.Find(bones::RightHand);
    // Without that bone the gun hangs from the owner itself, at the same grip offset.
    Object& holder = hand ? *hand : owner;
    Object& held = holder.AddChild("Gun").SetLocalPosition(humanoid::Grip);
    // Bosses pass an empty model: the gun object stays bare but still carries the flash and the
    // spawner, so those references are filled too.
    if (gun.mesh) held.Add<Model>(gun);
    held.SetActive(shown);
    Object& flash = held.AddHiddenChild("GunMuzzle").SetLocalPosition(muzzle);
    flash.Add<Model>(Flash());
    // Forwards along the barrel, which points down the hanging fist.
    Object& spawner = held.AddChild("GunBulletSpawner").SetLocalPosition(muzzle).SetLocalEuler({90, 0, 0});
    parts.Gun = held;
    parts.GunMuzzle = flash;
    parts.GunBulletSpawner = spawner;
    return parts;
}

ArmedBody Dressed(Object& owner, const models::Look& look, controllers::Weapon weapon) {
    Model& body = owner.Add<Model>(models::Person(look.figure));
    body.SetMaterial(look.colours.MakeMaterial());
    auto& animator = owner.Add<::Animator>(controllers::FootEnemy(weapon));
    const bool rifle = weapon == controllers::Weapon::Rifle;
    return Arm(owner, body, animator, rifle ? models::Rifle() : models::Pistol(),
               rifle ? RifleMuzzle : PistolMuzzle, true);
}

// The scale sits on a child, so the boss's own object keeps its size. `Arm` gets `figure`, which
// puts the gun inside the doubled part, and the zero muzzle leaves flash and spawner at the grip.
ArmedBody Giant(Object& owner, const ModelData& model) {
    Object& figure = owner.AddChild("Body").SetLocalScale(Vec3(BossScale));
    Model& body = figure.Add<Model>(model);
    auto& animator = figure.Add<::Animator>(controllers::Boss());
    return Arm(figure, body, animator, {}, {}, true);
}

}  // namespace

ArmedBody SoldierBody(Object& soldier, uint32_t seed) {
    return Dressed(soldier, models::SoldierLook(seed), controllers::Weapon::Rifle);
}

ArmedBody PolicemanBody(Object& policeman, uint32_t seed) {
    return Dressed(policeman, models::PolicemanLook(seed), controllers::Weapon::Pistol);
}

ArmedBody GangsterBody(Object& gangster, uint32_t seed) {
    return Dressed(gangster, models::GangsterLook(seed), controllers::Weapon::Pistol);
}

ArmedBody AuroraZetaBody(Object& boss) { return Giant(boss, models::AuroraZeta()); }

ArmedBody MurderWitchBody(Object& boss) { return Giant(boss, models::MurderWitch()); }

// Adds no body of its own: the model and animator passed in come back in the result beside the
// inactive pistol.
ArmedBody ConcealedPistol(Object& person, const Ref<Model>& body, const Ref<::Animator>& animator) {
    return Arm(person, body, animator, models::Pistol(), PistolMuzzle, false);
}

}  // namespace population

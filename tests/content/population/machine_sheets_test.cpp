// Pictures of the enemy machines and their effects, for the eye and not for a check (see support/sheets.h);
// they go to the folder that MACHINE_SHEETS names.
#include "content/effects/enemy_fire.h"
#include "content/effects/wreckage.h"
#include "content/population/machine_bodies.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/model.h"
#include "support/sheets.h"

namespace {

// Builds machines and effects in front of a camera and saves a picture of each at a chosen moment.
// Look sets the camera, Step or Wait brings the scene to that moment, and Save writes the picture
// under its name.
class MachineSheets : public SheetTest {
protected:
    MachineSheets() : SheetTest("MACHINE_SHEETS", "machine-sheets") {}

    // A machine without an animator is left as it is.
    void Quiet(Object& machine) {
        if (const Ref<Animator> animator = machine.GetInTree<Animator>()) animator->IgnoreUnboundEvents();
    }
};

TEST_F(MachineSheets, DISABLED_OfEachMachineAndItsWreck) {
    // The size scales both the camera and the layout, so machines of different build fill the
    // picture alike. For the gun bot at 1.5 the eye is at (3.3, 1.95, 4.2) and the doll at (-2.4,
    // 0, -.6).
    const struct {
        const char* name;
        GunnerBody (*build)(Object&);
        float size;
    } gunners[] = {{"gun-bot", BuildGunBotBody, 1.5f}, {"droid", BuildDroidBody, 2}};
    for (const auto& [name, build, size] : gunners) {
        Look({2.2f * size, 1.3f * size, 2.8f * size}, {-.3f * size, .45f * size, 0}, 30);
        Object& machine = AddObject("Machine");
        const GunnerBody body = build(machine);
        Quiet(machine);
        // The doll is a part of the machine, so it is detached first; then its position is its own
        // in the world and it lies beside the machine that still stands.
        body.DeathDoll->SetParent({});
        body.DeathDoll->SetPosition({-1.6f * size, 0, -.4f * size});
        body.DeathDoll->Show();
        Step(20);
        // The flash is shown after the 20 steps and just two before the picture, because a muzzle
        // flash is brief and would be gone if it were lit with the rest.
        body.GunMuzzle->Show();
        // The aiming line needs two points; it runs from the gun's spawner 6 units along z.
        body.TargetLine->Points = {body.GunBulletSpawner->Position(),
                                   body.GunBulletSpawner->Position() + Vec3(0, 0, 6)};
        body.TargetLine->Self().Show();
        Step(2);
        Save(name);
    }
    Look({9, 4, 9}, {-1, 0, 0}, 40);
    Object& gunship = AddObject("Gunship").SetPosition({0, 1, 0});
    const GunshipBody ship = BuildGunshipBody(gunship);
    ship.ShowDieGameObject->SetParent({});
    ship.ShowDieGameObject->SetPosition({-5, 1, -3});
    ship.ShowDieGameObject->Show();
    // The ship in front takes on its death material, so the picture has the charred body next to
    // the separate wreck.
    ship.BodyMesh->SetMaterial(ship.DeathMaterial);
    Step(20);
    ship.GunMuzzle->Show();
    Step(2);
    Save("gunship");
}

TEST_F(MachineSheets, DISABLED_OfEachEffectAtItsHeight) {
    // The time is picked per effect, as a muzzle flash is at its height after hundredths of a
    // second while smoke needs 3 seconds to build up.
    const struct {
        const char* name;
        Template effect;
        float at;    // seconds after it is shown
        float size;  // how far to stand back
    } all[] = {
        {"muzzle-laser", effects::MuzzleFlash(effects::GunKind::Laser), .03f, 2},
        {"muzzle-rifle", effects::MuzzleFlash(effects::GunKind::Rifle), .03f, 2},
        {"muzzle-cannon", effects::MuzzleFlash(effects::GunKind::Cannon), .05f, 3},
        {"gun-hit", effects::GunHit(effects::GunKind::Laser), .06f, 2},
        {"missile-blast", effects::MissileBlast, .2f, 6},
        {"fireball", effects::Fireball, .5f, 3},
        {"fire-breath", effects::FireBreath, .6f, 14},
        {"light-smoke", effects::LightDamageSmoke, 3, 4},
        {"heavy-smoke", effects::HeavyDamageSmoke, 3, 5},
        {"vehicle-explosion", effects::VehicleExplosion, .3f, 12},
        {"destruction-burst", effects::DestructionBurst, .15f, 5},
        {"spatter", effects::Spatter, .4f, 4},
        {"foot-enemy-death", effects::FootEnemyDeath, .12f, 4},
        {"missile", EnemyMissileBody(), .8f, 5},
    };
    for (const auto& [name, effect, at, size] : all) {
        // Eye and target grow with the size. At 14, for the fire breath, the eye is at (14, 8.4,
        // 14) and looks at a point 2.8 up.
        Look({size, .6f * size, size}, {0, .2f * size, 0}, 30);
        Object& object = AddObject(name, effect);
        // The quarter turn lays the effect's forward along the x axis, so what it throws out runs
        // across the picture's diagonal view and is not seen end on.
        object.SetLocalEuler({0, 90, 0});
        // An effect with a rigid body is set moving, so that whatever it trails has a path to
        // show; after .8 s at 8 units a second that is about 6.4 units. Those without a body stay
        // put.
        if (const Ref<Rigidbody> body = object.Get<Rigidbody>()) body->SetVelocity({-8, 0, 0});
        Wait(1s * at);
        Save(name);
    }
    // Beams side by side, from 30 m, in daylight.
    Look({0, 2, -30}, {0, 1.5f, 0}, 40);
    // The beams start 2 units apart and each runs 1 sideways, 1 up and 12 away, so they stay
    // parallel. The first goes from (-2, 1, 0) to (-1, 2, 12).
    for (const auto& [x, kind] : {std::pair(-2.f, effects::GunKind::Laser),
                                  {0.f, effects::GunKind::Rifle},
                                  {2.f, effects::GunKind::Cannon}}) {
        const Ref<LineRenderer> beam = AddObject("Beam", effects::ShotBeam(kind)).Get<LineRenderer>();
        beam->Points = {{x, 1, 0}, {x + 1, 2, 12}};
    }
    Step(2);
    Save("beams-from-30m");
}

}  // namespace

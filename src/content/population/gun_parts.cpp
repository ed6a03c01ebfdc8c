/*
 * Hangs one gun's flash and beam on a mouth object and records them for the caller, with the hit
 * sparks kept as a template.
 */
#include "content/population/gun_parts.h"

#include "platform/render/effects/line_renderer.h"

namespace population {

void AddGunMouth(GunParts& gun, Object& mouth, effects::GunKind kind) {
    gun.GunBulletSpawner = mouth;
    gun.GunMuzzle = mouth.AddHiddenChild("GunMuzzle", effects::MuzzleFlash(kind));
    gun.TargetLine = mouth.AddHiddenChild("TargetLine", effects::ShotBeam(kind)).Get<LineRenderer>();
    gun.GunHit = effects::GunHit(kind);
}

}  // namespace population

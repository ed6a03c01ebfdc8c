// A gun's parts, as the enemy AIs name them, and the builder that puts them at a gun's mouth: the spawner,
// the muzzle flash and the beam, with the sparks to copy where a shot lands. The bodies of the machines and
// the vehicles carry them, and the enemies' rules take them over:
//
//     population::GunParts gun;
//     population::AddGunMouth(gun, *tank.Find("Barrel"), effects::GunKind::Cannon);
//     foes::parts::Aim(tank.Add<EnemyTankAI>(), gun);
#pragma once

#include "content/effects/enemy_fire.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

class LineRenderer;

namespace population {

struct GunParts {
    // At the mouth, looking along the shot.
    Ref<Object> GunBulletSpawner;
    Ref<Object> GunMuzzle;
    Ref<LineRenderer> TargetLine;
    Template GunHit;
};

// `mouth` becomes the spawner; the flash and the beam are its hidden children.
void AddGunMouth(GunParts& gun, Object& mouth, effects::GunKind kind);

}  // namespace population

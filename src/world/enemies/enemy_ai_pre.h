// The AI of soldiers, dogs, passers-by turned shooters, policemen and gangsters: it chases the player on the
// navigation mesh, stops and turns to shoot while the player is inside its range sphere, and hurts the
// player on every shot of its shooting clip (the clip's events `ActivateGunMuzzle`, `DeactivateGunMuzzle`).
// Other rules switch it on to make something hostile, and off at death.
#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

class LineRenderer;
class NavAgent;

class EnemyAIPre : public Component {
public:
    Ref<NavAgent> AI;
    // The player is inside the range sphere.
    bool Once = false;
    // A dog: its shooting flag is "Shooting_dogs".
    bool Dogs = false;
    Ref<Object> GunBulletSpawner;
    Ref<Object> GunMuzzle;
    // Copied where a shot lands.
    Template GunHit;
    bool Shoot = false;
    Ref<LineRenderer> TargetLine;
    int ShootDamage = 0;
    Ref<Object> Gun;
    LayerMask layerMask = layers::Castable;
    RaycastHit hit;
    // A police unit: it fires the laser sound.
    bool PoliceEnemy = false;
    // Fires `projectile`, a body, instead of a beam.
    bool newRobot = false;
    Template projectile;

    // Events of the shooting clip.
    void ActivateGunMuzzle();
    void DeactivateGunMuzzle();
};

// The enemy machines: the gang's gun bots that stand guard and shoot whatever comes in front of them, the
// hovering droids, the robots that roam near the hero, and the gunships of the sky squad, which only fly
// while the hero is the eagle or the dragon.
//
//     spawner.EnemiesPrefabs.push_back(foes::RoamingRobot());
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Animator;
class Droid;
class LineRenderer;

namespace foes {

Template GunBot();
Template Droid();
Template RoamingRobot();
Template Gunship();

// A droid's gun: each of the droid's shots flashes, lays a beam to what it struck and hurts the hero when
// that is the hero. It keeps the droid on the active form and its clip on shooting while it sees it.
class DroidGun : public Component {
public:
    Ref<::Droid> droid;
    Ref<::Animator> animator;
    Ref<Object> GunMuzzle;
    Ref<LineRenderer> TargetLine;
    Template GunHit;
    int ShootDamage = 0;

    void Fire(Object& muzzle, Vec3 aim);

private:
    void OnUpdate() override;
};

}  // namespace foes

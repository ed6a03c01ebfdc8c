// The bodies of the enemy machines: the model, its animator and every named part that the enemy rules show,
// hide, aim and copy, handed back so that content can add the rules and wire them.
//
//     const GunnerBody body = BuildGunBotBody(bot);
//     auto& ai = bot.Add<BotsAi>();
//     ai.GunBulletSpawner = body.GunBulletSpawner;
//     ai.GunMuzzle = body.GunMuzzle;
//     body.Animator->On(machine_events::ActivateGunMuzzle).Bind(ai, &BotsAi::ActivateGunMuzzle);
//
// The builders add no body or colliders to the machine itself: its rules decide those. The hidden parts
// (muzzle flash, beam, wreck, death effect) wait to be shown by the rules.
#pragma once

#include <vector>

#include "content/population/gun_parts.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"

class Animator;
class Model;

// A machine that walks or hovers and shoots: the gun bot and the droid.
struct GunnerBody : population::GunParts {
    Ref<::Model> Model;
    Ref<::Animator> Animator;
    // The model's object, which is the whole visible machine.
    Ref<Object> Mesh;
    // What shows that it is armed: the lens in its gun.
    Ref<Object> Gun;
    // A red bolt with a body, to be thrown with an impulse.
    Template projectile;
    // The wreck and the burst that replace the machine at its death.
    Ref<Object> DeathDoll;
    Ref<Object> DeathEffect;
};

GunnerBody BuildGunBotBody(Object& bot);
GunnerBody BuildDroidBody(Object& droid);

// The sky squad's gunship, which swaps its intact body for the wreck at its death.
struct GunshipBody : population::GunParts {
    Ref<::Animator> Animator;
    Ref<Object> HideGameObject;     // the intact craft
    Ref<Object> ShowDieGameObject;  // the wreck
    // The wreck's model: it is shown charred with the death material.
    Ref<::Model> BodyMesh;
    MaterialPtr DeathMaterial;
    Ref<Object> DeathExplosion;
    Template Fireball;
};

GunshipBody BuildGunshipBody(Object& gunship);

// The missile of tanks and helicopters, with its exhaust and a body: content adds the rule that flies it.
Template EnemyMissileBody();
// What a missile leaves where it strikes; it ends by itself.
Template EnemyMissileBlast();

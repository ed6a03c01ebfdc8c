// Two enemy projectiles that only show their hit on the hero and go; the damage is their launcher's
// business. `ProjectileHandler` lives 4 s and bursts on the hero; `firebalHide`, a dragon's fire ball,
// lives `TimeHide` seconds and flares on him before it goes.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class ProjectileHandler : public Component {
public:
    static constexpr float Life = 4;

    Template hitvfx;

    void ObjectDestroyed();

private:
    void OnStart() override { CallAfter(Life, &ProjectileHandler::ObjectDestroyed); }
    void OnTriggerEnter(Collider& other) override;
};

class firebalHide : public Component {
public:
    // Seconds of the flare before the ball goes.
    static constexpr float FlareTime = .3f;

    float TimeHide = 0;
    Template GunHit;

    void HitEffect(Object& pos);

private:
    void OnEnable() override;
    void OnCollisionEnter(const Collision& collision) override;
};

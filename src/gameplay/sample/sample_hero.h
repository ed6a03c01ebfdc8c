// The sample scene's robot: runs where the stick points, jumps, and takes blows.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

class Animator;
class Rigidbody;

class SampleHero : public Component {
public:
    static constexpr int FullHealth = 100;
    static inline Ref<SampleHero> Instance;

    float TopSpeed = 0;
    Ref<Rigidbody> Body;
    Ref<::Animator> Animator;
    Event<> OnJumped;
    Event<> OnLanded;
    // With the share of health that is left.
    Event<float> OnHurt;
    Event<> OnBeaten;

    int Health() const { return health; }
    void TakeBlow(int damage);

private:
    void OnCreate() override { Instance = this; }
    void OnPhysicsStep() override;

    Vec3 WantedVelocity() const;
    bool StandsOnSomething() const;

    int health = FullHealth;
    bool grounded = true;
};

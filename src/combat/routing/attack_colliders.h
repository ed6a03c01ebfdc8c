// The robot form's one-shot attack colliders: triggers that its attacks switch on for a blow. Each routes the
// first target it meets by the tag road and then ignores everything until its object is switched off again;
// a contact with a tag that has no route leaves it looking. Enter and stay contacts both route, so a target
// already inside when the blow starts is hit too. The kick, smash and energy colliders act only while their
// object carries their family's tag, which lets the attacks lend them out by retagging.
//
//     Object& fist = hand.AddHiddenChild("Smash").SetTag(tags::SmashCollider);
//     fist.Add<SphereCollider>(1.5f).MakeTrigger();
//     fist.Add<SmashCollider>().SmashDamage = 400;
//     fist.Show();  // one blow
#pragma once

#include "combat/routing/damage_routes.h"
#include "platform/scene/component.h"

class OneShotCollider : public Component {
public:
    // A target was hit during this activation.
    bool Once = false;

protected:
    // The blow that this collider deals.
    virtual routing::Blow BlowOf(routing::Contact contact) const = 0;
    // The tag its object must carry to act; empty for none.
    virtual const char* FamilyTag() const { return nullptr; }

private:
    void OnTriggerEnter(Collider& other) override { Strike(other, routing::Contact::Enter); }
    void OnTriggerStay(Collider& other) override { Strike(other, routing::Contact::Stay); }
    void OnDisable() override { Once = false; }

    void Strike(Collider& other, routing::Contact contact);
};

class KickCollider : public OneShotCollider {
public:
    // The push given to what it kicks.
    float KickStrength = 0;
    int KickDamage = 0;

private:
    routing::Blow BlowOf(routing::Contact contact) const override;
    const char* FamilyTag() const override;
};

class SmashCollider : public OneShotCollider {
public:
    int SmashDamage = 0;

private:
    routing::Blow BlowOf(routing::Contact contact) const override;
    const char* FamilyTag() const override;
};

class EnergyCollider : public OneShotCollider {
public:
    int EnergyDamage = 0;

private:
    routing::Blow BlowOf(routing::Contact contact) const override;
    const char* FamilyTag() const override;
};

// The roar's shock wave. It acts whatever its tag.
class RoarAttackDamage : public OneShotCollider {
public:
    // Not read: the roar pushes nothing.
    float PushForce = 0;
    int Damage = 0;

private:
    routing::Blow BlowOf(routing::Contact contact) const override;
};

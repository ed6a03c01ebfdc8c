// How the elements burn what they meet: a trigger on a fire ball, the torch's flames, the tornado or a bolt,
// or the colliding particles of a rain of missiles. A receiver with `IHitable` takes `damage`; the others go
// by the tag road of bursts, and what it does not know hears the shooter kit's "OnHit", as from a bullet.
// The hero is never hurt by his own elements.
//
// Each receiver is hurt once each time the object is shown, or again every `rehitSeconds` while it stays
// inside. A ball with `endsOnContact` bursts at the first solid thing that it meets and hides itself.
//
//     ball.Add<SphereCollider>(.4f).MakeTrigger();
//     auto& hit = ball.Add<ElementalHit>();
//     hit.endsOnContact = true;
//     hit.burst = effects::FireBurst;
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace Zorvik {

class ElementalHit : public Component {
public:
    float damage = 20;
    bool isFire = true;
    // 0: once each showing.
    float rehitSeconds = 0;
    bool endsOnContact = false;
    // Made where a ball bursts.
    Template burst;

private:
    struct Burnt {
        Ref<Object> target;
        double at;
    };

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnParticleCollision(Object& other) override;

    // True when it hurt something.
    bool Burn(Object& target, Collider* collider, Vec3 point);
    bool MayBurn(const Object& receiver) const;
    void Burst(Vec3 point);

    std::vector<Burnt> burnt;
};

}  // namespace Zorvik

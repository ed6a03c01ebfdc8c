// The attraction attack's collider. Each time it is switched on it seizes the first enemy, dragon, boss,
// traffic car or passer-by that enters it: pulls it to the holding point, stops its mind and its legs or
// wheels, and then, a second apart, flings it, damages it along the attraction's road, and lets its glow
// go out. The sequence runs on to its end after the collider is switched off again.
//
//     Object& grip = rig.AddHiddenChild("AttractionCollider");
//     grip.Add<BoxCollider>(Vec3(3, 3, 5), Vec3(0, 1.5f, 3)).MakeTrigger(layers::Zone);
//     auto& pull = grip.Add<CanTrigger>();
//     pull.EnemyPosition = rig.AddChild("HoldingPoint").SetLocalPosition({0, 1.5f, 2.5f});
//     pull.runner = attraction;                 // stays on while the collider is off
#pragma once

#include "platform/scene/component.h"

class CanTrigger : public Component {
public:
    // Seconds between the steps of the sequence.
    static constexpr float StepSeconds = 1;

    // Nothing seized yet in this activation.
    bool UseOnTrigger = false;
    // Metres a second of the pull, of which one physics step is taken.
    float Speed = 0;
    // The holding point.
    Ref<Object> EnemyPosition;
    // The pull's effect, shown from the seizing to the fling.
    Ref<Object> EnergyPartical;
    int Damage = 0;
    // The fling's impulse along the collider's forward.
    int ForceSpeed = 0;
    Ref<Object> CurrentEnemy;
    // What runs the sequence: a component that stays active while the collider is off. Itself when empty.
    Ref<Component> runner;

    static bool IsSeizable(const Object& target);

private:
    void OnEnable() override { UseOnTrigger = true; }
    void OnTriggerEnter(Collider& other) override;

    void Seize(Object& target);
    static void Freeze(Object& target);
    static Routine PullFlingAndHurt(Ref<CanTrigger> pull, Ref<Object> target);
    void Fling(Object& target) const;
    void Hurt(Object& target) const;
    void EndPull() const;
};

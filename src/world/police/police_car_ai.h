// A police car: it chases the player on the navigation mesh, and when the player comes within its range it
// stops, lets one or two policemen out and opens its doors. A transforming car plays its change instead and
// leaves a police robot behind. Once its policemen are out, a car that the player leaves 100 m behind
// returns to its pool. Its range sphere is a child trigger on `layers::Zone`, heard here through the car's
// body.
//
//     car.Add<PoliceCarAI>().PoliceMan = enemies::Policeman;
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Animator;
class AudioSource;
class NavAgent;
class PoliceCarHealth;

class PoliceCarAI : public Component {
public:
    // Beyond this the car gives up, once its policemen are out.
    static constexpr float RetireDistance = 100;
    // Until the policemen's own rules steer them.
    static constexpr float RootMotionSeconds = 2;
    static constexpr float TransformSeconds = 0.5f;

    // A policeman, or the police robot of a transforming car.
    Template PoliceMan;
    Ref<NavAgent> AI;
    Ref<Object> PoliceManSpot;
    Ref<Object> PoliceManSpotB;
    Ref<Object> PoliceManObject;
    Ref<Object> PoliceManObjectB;
    // The policemen have been let out, until the car's reset.
    bool Once = false;
    // Read by the car's reset.
    bool OnPursuit = false;
    bool DualPolice = false;
    bool PoliceOut = false;
    bool TransformerPolice = false;

    void DeadWithoutFight();
    // The policemen walk by their own rules from here on.
    void AIEnable();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(Collider& other) override;

    void Release();
    static Ref<Object> LetOut(const Template& policeman, const Ref<Object>& spot);

    Ref<PoliceCarHealth> health;
    Ref<Animator> animator;
    Ref<AudioSource> siren;
};

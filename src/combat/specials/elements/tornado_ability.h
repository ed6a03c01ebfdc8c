// The tornado form: "Tornado" swaps the hero's look for a spinning tornado, and the same button swaps it
// back. Like the fire torch it runs on a charge of seconds that drains while it spins and refills while it
// does not; it ends by itself below the low-water mark, and at once on the bus's end-tornado call.
#pragma once

#include <vector>

#include "character/hub/character_ability.h"

class Model;

namespace Zorvik {

class TornadoAbility : public CharacterAbility {
public:
    static constexpr float StartCharge = 5;
    static constexpr float EmptyCharge = 2;
    // Degrees a second of the tornado's spin.
    static constexpr float SpinSpeed = 1200;

    // The full charge.
    float torandoTimer = 0;
    // The charge in hand; full when the hub starts.
    float tornadoLocalTimer = 0;
    bool isDoingTornado = false;
    // The spinning tornado, shown in the hero's place.
    Ref<Object> tornadoPower;
    // The hero's own look, its models, switched off while the tornado stands in for it.
    std::vector<Ref<Model>> actualPlayer;
    bool tornadoInput = false;
    // Heads-up objects shown while the tornado spins, and those shown while it does not.
    std::vector<Ref<Object>> buttonToTurnOn;
    std::vector<Ref<Object>> buttonToTurnOff;

    bool ChangeDoAction() const;
    void StartTornado();
    void EndTornado();
    void HardEndTornado();
    void ActiveDeactiveButton(bool isT);

    void InitAbility(RobotController& controller) override;
    void FixedUpdateSteps() override;
    void OnDead() override;

private:
    void OnDestroy() override;
};

}  // namespace Zorvik

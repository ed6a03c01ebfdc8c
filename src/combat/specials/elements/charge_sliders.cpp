/*
 * Copies each ability's charge timer to its slider, one way only. The range is read once at the
 * start, the value again in every late update.
 */
#include "combat/specials/elements/charge_sliders.h"

#include "combat/specials/elements/fire_torch_ability.h"
#include "combat/specials/elements/tornado_ability.h"
#include "platform/ui/slider.h"

namespace Zorvik {

void FireTorchUIUpdater::OnStart() {
    // Looked up on the same object; if the ability or the slider is absent, the later updates do
    // nothing.
    ability = Get<FireTorchAbility>();
    if (!ability || !slider) return;
    slider->SetRange(0, ability->fireTorchTimer);
    slider->SetValue(ability->fireTorchLocalTimer);
}

void FireTorchUIUpdater::OnLateUpdate() {
    if (ability && slider) slider->SetValue(ability->fireTorchLocalTimer);
}

void TornadoUIUpdater::OnStart() {
    ability = Get<TornadoAbility>();
    if (!ability || !slider) return;
    totalTornadoPower = ability->torandoTimer;
    currentTornadoPower = ability->tornadoLocalTimer;
    slider->SetRange(0, totalTornadoPower);
    slider->SetValue(currentTornadoPower);
}

void TornadoUIUpdater::OnLateUpdate() {
    if (!ability || !slider) return;
    // Refreshed before the slider, so the field and the bar agree.
    currentTornadoPower = ability->tornadoLocalTimer;
    slider->SetValue(currentTornadoPower);
}

}  // namespace Zorvik

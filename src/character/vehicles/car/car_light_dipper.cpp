/*
 * A repeating call flips each lamp from its own shown state, so lamps that start out of step stay
 * so.
 */
#include "character/vehicles/car/car_light_dipper.h"

#include "platform/scene/object.h"

void CarLightDipper::OnEnable() {
    // Drops a repeat left from an earlier enable, since two would flip the lamps twice in each
    // interval.
    CancelCall(&CarLightDipper::ligtonoff);
    CallRepeating(Interval, Interval, &CarLightDipper::ligtonoff);
}

void CarLightDipper::ligtonoff() {
    for (const Ref<Object>& light : Lights) {
        if (!light) continue;
        islightON = !light->IsShown();
        light->SetActive(islightON);
    }
}

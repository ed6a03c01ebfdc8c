/*
 * Runs one routine that hides the lights, shows the next and pauses, until the list is empty.
 */
#include "world/police/police_siren_lights.h"

#include "platform/scene/object.h"

void policeSirenLights::OnEnable() {
    StopRoutine(cycle);
    cycle = StartRoutine(Cycle());
}

Routine policeSirenLights::Cycle() {
    while (!Lights.empty()) {
        for (const Ref<Object>& light : Lights) {
            if (light) light->Hide();
        }
        // The list may have shrunk during the pause: index 3 of two lights becomes 0.
        if (current >= static_cast<int>(Lights.size())) current = 0;
        if (const Ref<Object>& light = Lights[current]) light->Show();
        current = (current + 1) % static_cast<int>(Lights.size());
        co_await Seconds(FlashSeconds);
    }
}

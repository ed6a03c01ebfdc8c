// A police light bar: its lights take turns, one at a time, for as long as the bar is shown.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class policeSirenLights : public Component {
public:
    static constexpr float FlashSeconds = 0.2f;

    std::vector<Ref<Object>> Lights;
    // The light shown next.
    int current = 0;

private:
    void OnEnable() override;
    Routine Cycle();

    RoutineId cycle{};
};

// Marks for the scene's police vehicles; they carry no rules.
class PoliceTransformerAI : public Component {};
class PoliceVehicle : public Component {};

// The small things that the cut scenes' people hold and show: the briefing screen, the stolen power core, the
// case of coins, a phone, and the tracer that the henchmen fire into the air.
#pragma once

#include "platform/render/model_data.h"
#include "platform/scene/template.h"

namespace cutscenes {

// On a stand, 1.9 m tall, the screen facing +z with the city's blocks and a red mark.
ModelData BriefingScreen();
// A glowing cell in a cage, on the ground.
ModelData PowerCore();
// Held in both hands, about its middle.
ModelData CoinCase();
// Held in a fist, along it.
ModelData Phone();
// A glowing streak with a body that flies straight and goes after a moment.
Template Tracer();

}  // namespace cutscenes

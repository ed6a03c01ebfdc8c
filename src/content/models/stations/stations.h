// The city's stations and pick-ups, in gold where they can be used. Each stands on its origin and faces +z,
// where the player walks up.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// A cash machine in a kiosk, 2.4 m tall and 1.2 m wide, its screen and slot to the front.
ModelData CashMachine();
// A food stand 3 m wide with an awning and a saleswoman behind the counter, 2.8 m tall.
ModelData FoodStand();
// A charging pillar 2.6 m tall with a glowing bolt, its plug to the front.
ModelData EnergyCharger();
// A treasure chest 1.1 m wide, its origin at its foot.
ModelData Chest();
// A round jump pad 1.6 m across and 0.3 m high, with an arrow up.
ModelData JumpPad();
// A first-aid box 0.7 m wide with a red cross, floating where an enemy fell; its origin is its middle.
ModelData HealthPack();
// A market stall 3 m wide and 2.6 m tall with a striped canopy, crates of fruit on its counter.
ModelData MarketStall(Color canopy);

}  // namespace models

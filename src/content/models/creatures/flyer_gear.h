// What the hero's flying forms carry besides their bodies: the eagle's feather dart, and the arrow over a
// flyer's back that points the way to a quest.
#pragma once

#include "platform/render/model_data.h"

namespace models {

// A glowing teal dart 0.7 m long with orange vanes, along +z.
ModelData FeatherDart();
// A chevron 1.6 m long pointing along +z, gold with a white edge, lit from within.
ModelData QuestArrow();

}  // namespace models

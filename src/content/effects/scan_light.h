// The sweep of light with which a rig is read before it takes over what stands parked: rings of teal light
// that climb the body, a wall of light round its feet and a humming. Shown for the scan, hidden after.
//
//     record.ScanObject = rig.AddHiddenChild("Scan", effects::ScanLight(1.9f));
#pragma once

#include "platform/scene/template.h"

namespace effects {

// The seconds that one sweep takes; the rigs' scans last that long.
inline constexpr float ScanSeconds = 1.6f;
Template ScanLight(float height);

}  // namespace effects

// The tornado's way-points and the speed along each leg, kept for the scenes that route a tornado round
// them. It does nothing by itself.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Zorvik {

class TornaddoManager : public Component {
public:
    std::vector<Ref<Object>> wayPoints;
    std::vector<float> speeds;
};

}  // namespace Zorvik

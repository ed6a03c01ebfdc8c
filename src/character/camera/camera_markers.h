// Components that only mark objects for others to find: the object whose swipes the camera must let go of
// when it hides, and the cameras that the phone's call and the helpers look through.
#pragma once

#include "platform/scene/component.h"

class SwipeCameraInputHalt : public Component {
public:
    bool releaseInputOnDisable = true;
};

namespace Zorvik {

class FrontCamera : public Component {};
class HelperCameraScript : public Component {};

}  // namespace Zorvik

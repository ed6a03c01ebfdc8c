// How the title stage's shots are framed.
#pragma once

#include "platform/sequence/timeline/motion_track.h"

class VirtualCamera;

namespace title {

inline constexpr float FieldOfView = 48;

struct Framing {
    Vec3 subject;
    float bearing;  // of the subject from the camera
    float distance;
    // Above the subject: the camera, and the middle of the picture.
    float eyeHeight;
    float aimHeight;
    float across = 0;  // where the subject is in the picture, from -1 at the left edge to 1 at the right

    // From `swing` degrees farther round the subject.
    ShotKey Key(float time = 0, float swing = 0) const;
};

// Hidden, for a timeline's `Shot`.
VirtualCamera& AddShotCamera(Object& parent, std::string name);
// A camera that sways round the subject for as long as `object` is shown.
VirtualCamera& AddDrift(Object& object, const Framing& framing);

}  // namespace title

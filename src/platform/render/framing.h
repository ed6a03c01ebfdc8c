// Setting a camera up for a picture of one thing: for portraits and screenshots.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/sky.h"

class Camera;
class Object;

// Round all that a camera would draw of that `Subject`; empty when that is nothing.
Bounds BoundsOfTree(const Object& subject);

// Backs the camera away from the middle of the box until all its corners are in view, and answers with that
// distance. The camera keeps its rotation and its clip planes.
float FitIntoView(Camera& camera, const Bounds& box);

// For its `OwnSky`: a sun over its left shoulder.
Sky StudioLight(const Camera& camera);

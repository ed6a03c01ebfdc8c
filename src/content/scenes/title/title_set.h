// The pieces of the title stage, for its own files. North is +z: the harbour lies that way, and downtown to
// the south.
#pragma once

#include "platform/scene/object.h"

namespace title {

// Streets run along every multiple of this, both ways.
inline constexpr float BlockPitch = 60;
inline constexpr float SeaLevel = -3;
// Where the hero stands: on the south-west corner of a tower, over the avenue at x = 0.
inline constexpr Vec3 Perch{11, 49, 11};
// The middle of the block that the city leaves to the big wheel.
inline constexpr Vec3 Fairground{-90, 0, 210};

void BuildCity(Object& city);
void BuildCoast(Object& coast);
// Cars, boats, birds and whatever else goes round and round.
void BuildBustle(Object& bustle);
// About the perch.
void BuildRooftop(Object& rooftop);

// Each of these brings a cast and virtual cameras.
void BuildConsentShot(Object& shot);
void BuildSplashShot(Object& shot);
void BuildStoryShot(Object& shot);
void BuildMenuShot(Object& shot);

}  // namespace title

// Bones by name, for models and clips. In every skeleton the names of paired bones start with "Left" and
// "Right": that is all that mirroring needs to know.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/skeleton.h"

// "LeftHand" for "RightHand" and the other way round; an unpaired bone is its own opposite.
std::string OppositeBone(std::string_view name);

// An unknown name is a logged error, and gives the first bone.
int BoneIndex(const Skeleton& skeleton, std::string_view name);

// Adds a bone under `parent` (empty for the first). A right one brings its left twin with it.
void AddBone(Skeleton& skeleton, std::string_view name, std::string_view parent, Vec3 joint);

// The game's scenes, in the order of their build indices. It starts in the first.
#pragma once

#include "platform/scene/scenes.h"

SceneList GameScenes();

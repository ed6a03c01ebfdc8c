// The game in a window, with sound, at the pace of the wall clock.
#pragma once

#include "platform/render/window.h"
#include "platform/runtime/runtime.h"

// Returns when the player closes the window. Throws a `StartupError` when this machine cannot run the game.
void PlayInWindow(const WindowConfig& windowConfig, RuntimeConfig config);

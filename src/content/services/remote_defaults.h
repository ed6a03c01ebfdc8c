// The remote record as it stands until a fetch changes it: kind to the player.
#pragma once

#include "core/remote/server_game_data.h"

ServerGameData RemoteDefaults();

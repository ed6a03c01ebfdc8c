// The heads-up display over play: health, stamina, coins, the crosshairs, the pause button, the hurt
// overlay, the flash labels and the hint window. It fills in the gameplay manager's fields for them.
#pragma once

#include "content/screens/play/play_screens.h"

// `hud` is the play canvas; `screens` is the canvas of full-screen panels, for the out-of-stamina panel.
void AddStatusHud(Object& hud, Object& screens, GameManager& manager, PlayScreens& result);
// The crosshairs alone, on the robot's controls.
void AddCrossHairs(Object& hud, PlayScreens& result);

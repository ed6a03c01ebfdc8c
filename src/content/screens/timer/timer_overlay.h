// The whole `GlobalTimer` object: the countdown's badge, and the secret mode's notices, menus and loading
// screens. The launch scenes build it hidden, and their rules switch it on.
#pragma once

class Object;

void BuildTimerOverlay(Object& overlay);

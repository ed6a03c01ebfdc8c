// The loading cover's runner: Lirra at full gallop beside the bar, a flip-book of pictures of the real model
// posed at even steps through its own gallop.
#pragma once

#include "content/screens/theme/place.h"

void AddGallopingLirra(Object& parent, const theme::Place& place);

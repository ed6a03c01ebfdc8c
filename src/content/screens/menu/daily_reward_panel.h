// The seven-day reward in the main menu: a row of seven days, today's to claim, once a day.
#pragma once

#include "platform/scene/object.h"

// Under the menu's canvas; it opens by itself as the rules say.
void AddDailyRewardPanel(Object& canvas);

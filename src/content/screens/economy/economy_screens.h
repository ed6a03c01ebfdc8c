// The open world's coins and XP for adverts, and the padlocks over the heads-up buttons. The city's screens
// add both once, after the play screens:
//
//     AddCoinOffers(hud, fans);
//     AddAbilityLocks(screens);
#pragma once

#include <vector>

#include "platform/base/ref.h"

class Object;
class PoweLockManager;
class RewardManager;
struct PlayScreens;

// The coin and star buttons of the heads-up display, under `hud`, which step aside while one of `fans` is
// open; their two offers, the box for no video and the reward's words.
RewardManager& AddCoinOffers(Object& hud, std::vector<Ref<Object>> fans);

// Twenty-five padlocks, by index: the first twelve over the special attacks, the rest over the forms' fan and
// then the attacks that work in flight. None shows unless the remote record asks.
PoweLockManager& AddAbilityLocks(const PlayScreens& screens);

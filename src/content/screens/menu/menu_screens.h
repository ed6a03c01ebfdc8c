// The main menu's screens, on the menu's canvas and wired to its `MainMenu`: the top bar with the coins and
// XP, the menu window with Play and the side buttons, the mode selection, and the advert dialogs.
#pragma once

#include "platform/scene/object.h"

class Animator;
class MainMenu;

// The windows that open from the menu window's buttons, which `AddMenuWindow` shows.
struct MenuWindows {
    Ref<Object> dailyReward, vehicles, animals, robots;
};

void AddTopBar(Object& canvas, MainMenu& menu);
void AddMenuWindow(Object& canvas, MainMenu& menu, const MenuWindows& windows);
void AddModeSelection(Object& canvas, MainMenu& menu);
// The coins' and the XP's offers, the box for when there is no video, the reward given, and the covers of a
// wait.
void AddMenuDialogs(Object& canvas, MainMenu& menu);

// Swells a little and back, over and over, in real time: what is chosen, or what to press next.
Animator& AddBreathing(Object& widget);

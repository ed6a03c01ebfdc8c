// The jet robot's gun carousel: a window over a turntable of its own, far from the city, with each of its
// guns in turn, its name and four bars, Previous and Next, Equip and Back. The play manager shows it as its
// `InventoryInterface`.
#pragma once

#include "platform/scene/object.h"

class Button;
class GameManager;
class GunInventory;

struct GunCarousel {
    Ref<Object> window;  // hidden
    Ref<GunInventory> inventory;
    // Equips the gun shown; what else should hold it up binds here too.
    Ref<Button> equip;
};

// The window on a canvas of its own, hidden; it becomes `manager.InventoryInterface`.
GunCarousel AddGunCarousel(GameManager& manager);

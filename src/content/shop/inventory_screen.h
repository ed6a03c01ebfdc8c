// The weapon screen of play, inside the shop's screen: a slot for each weapon category and for the fists,
// and the owned items of the chosen category.
#pragma once

#include "platform/scene/object.h"

class InGameInventory;

// Builds it under `shopScreen` (the shop's `shopUIParent`), hidden, and fills `inventory.m_InventoryUI`
// and `inventory.InventoryEquipedWeaponsList`.
void AddInventoryScreen(Object& shopScreen, InGameInventory& inventory);

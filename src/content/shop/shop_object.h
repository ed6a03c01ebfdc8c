// The shop's object, which lasts from the splash to the end: the catalogue, the shop screen with its
// preview, and the weapon screen of play. It waits, hidden, for the launch to switch it on.
#pragma once

#include "platform/scene/object.h"

void BuildShop(Object& shop);

// The way to the quest: a gold line on the map's picture and a glowing gold ribbon along the streets, both
// drawn by the route drawer from the ground under the player's map arrow to the quest's place.
#pragma once

class GameManager;

// After the map views, whose player arrow it fits with the probe that the route starts from.
void AddRoute(GameManager& manager);

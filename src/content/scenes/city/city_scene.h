// The open world: the city, the robot, its camera and controls, the heads-up display and the managers that
// run play there. A file for each piece.
#pragma once

#include "platform/scene/object.h"

class GameManager;
class GameUI;
struct PlayScreens;

void BuildCityScene();

// The managers of play and their screens.
PlayScreens AddCityScreens(GameManager& manager, GameUI& map);

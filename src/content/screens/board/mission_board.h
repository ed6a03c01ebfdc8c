// The mission board over the big map: an icon at each quest's place, the box that tells the chosen one with
// its start, abort and locked buttons, the guide that introduces the board, and the spotlight that the guides
// light their controls with. The city scene calls it once its screens are built.
#pragma once

class GameManager;
class MapMissionManager;

void AddMissionBoard(MapMissionManager& board, GameManager& manager);

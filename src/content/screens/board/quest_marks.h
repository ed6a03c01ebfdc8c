// How the things that a quest sends the hero to are marked: a mark on the screen that points the way when
// they are out of sight, and an icon on the mini map. The quest's marker, its givers and its item each take
// one line:
//
//     AddQuestMarks(marker, palette::Gold, "flag");
#pragma once

#include "content/screens/theme/labels.h"

class GameManager;

// The indicator canvas's behaviour, on the gameplay manager's canvas.
void AddIndicators(GameManager& manager);

// Both marks, switched with `object`; the screen's mark points at `height` metres above it.
void AddQuestMarks(Object& object, Color colour, const theme::Symbol& icon, float height = 2);
// Each alone.
void AddIndicatorTarget(Object& object, Color colour, const theme::Symbol& icon, float height = 2);
void AddMiniMapIcon(Object& object, Color colour, const theme::Symbol& icon);

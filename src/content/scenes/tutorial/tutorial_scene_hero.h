// The yard's hero: the robot with its whole kit, and the forms that the lessons change it into, each with
// its camera, controls and folds, in the controller's records. Every lesson control starts hidden.
#pragma once

struct PlayScreens;
struct TrainingYard;
class TutorialManager;

// Builds the rigs at the yard's start and hands them, the change effects and the hero's guns to `manager`.
void AddYardHero(TutorialManager& manager, const PlayScreens& screens, const TrainingYard& yard);

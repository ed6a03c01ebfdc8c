// How the city's forms change into each other: every form folds into the next, the robot into each form and
// back through a fold of its own for that pair, and any other pair in two halves, the old form's folding in
// and the new one's folding out, with the core spinning between; a camera films each change from round
// about. It also gives the form cameras what they carry beyond their follow. Called once every rig is built.
#pragma once

#include "character/forms/players.h"

class TransformationAnimationManager;

// The effects that a change of form shows, in turn, and the sparkle where the new form arrives.
struct FormChangeEffects {
    Ref<Object> start, middle, end, arrival;
};

void AddFormTransitions(TransformationAnimationManager& switcher);
// The same folds for a scene's own switcher, such as the training yard's.
FormChangeEffects AddFormTransitions(FormRecords& records);

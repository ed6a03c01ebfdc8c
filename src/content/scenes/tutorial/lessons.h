// The yard's 28 lessons as the step machine plays them: for each, the one control it teaches (every lesson
// control starts hidden and shows only in its own lesson), the arrow that points at it, the practice target
// where it has one, the texts and voice of `LessonTexts()`, the spot of `TrainingYard::StepSpots`, and what
// answers it: the machine's own fire and look checks, the control's own press, a form button, the radio, or
// the attack's event.
//
//     tutorial.tutorialSteps = BuildLessons({tutorial, manager, screens, yard, canvas});
#pragma once

#include <vector>

#include "gameplay/tutorial/tutorial.h"

class Object;
class TutorialManager;
struct PlayScreens;
struct TrainingYard;

struct LessonParts {
    Tutorial& tutorial;
    TutorialManager& manager;
    const PlayScreens& screens;
    const TrainingYard& yard;
    // The yard's screen canvas, for the arrows.
    Object& canvas;
    // A parked car, which some lessons copy in front of the hero for their attack to throw about.
    Ref<Object> parkedCar;
};

// Hides every lesson control, binds what answers each lesson, and returns the steps in order.
std::vector<TutorialStep> BuildLessons(const LessonParts& parts);

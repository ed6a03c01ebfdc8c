// The pieces that `AddTutorialScreens` puts together: what is read during a lesson, the windows around the
// lessons, and the ways out of them.
#pragma once

#include "content/screens/tutorial/tutorial_screens.h"

// Under the top edge, between the pause button's corner and the skip offer's: the lesson box, the progress
// with its stars, and the stations' hint under them.
void AddLessonStrip(Object& screens, TutorialScreens& result);
// The start and end windows and the pause panel, over everything else of the yard.
void AddYardWindows(Object& screens, Object& windows, Object& dialogs, TutorialScreens& result);
// The countdown, the skip controls and the advert's two panels.
void AddYardSkips(Object& screens, Object& dialogs, TutorialScreens& result);
// The closing tour's caption, with its own way out.
void AddTourCaption(TutorialScreens& result);

// The star of the progress band `index`, drawn at `size`, lit or unlit.
Object& AddStar(Object& parent, std::string name, bool lit, float size);

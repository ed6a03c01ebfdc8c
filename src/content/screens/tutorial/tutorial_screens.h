// The training yard's screens: the lesson box (heading, text), the progress bar with its percentage and five
// stars, the fade, the start and end windows, the pause panel and the skip offer, the closing tour's caption,
// the hint window and the loader that leaves for the city. They hold no rules; the yard's scene hands the
// parts to `Tutorial`, `TutorialManager` and `SkipManagerTutorial`, and binds the buttons.
//
//     const TutorialScreens screens = AddTutorialScreens(canvas);
//     screens.startButton->OnClick.Bind(manager, &TutorialManager::StartTutorial);
#pragma once

#include <vector>

#include "platform/base/ref.h"

class Button;
class Object;
class Slider;
class Text;
class Widget;

struct TutorialScreens {
    // The lesson box.
    Ref<Object> box;
    Ref<Text> heading, text;
    // The progress bar, its percentage and its five stars (hidden until lit), left to right.
    Ref<Slider> progress;
    Ref<Text> percentage;
    std::vector<Ref<Object>> stars;
    // Shown by the rules; it fades out and hides itself.
    Ref<Object> fade;
    // Opens the lessons; its button is named "StartTutorial".
    Ref<Object> startWindow;
    Ref<Button> startButton;
    // The last lesson done; its button, "Continue", leaves for the city.
    Ref<Object> endWindow;
    Ref<Button> endButton;
    // Pause: "PauseButton" opens the panel with "Resume", "Restart" and "Home".
    Ref<Object> pauseButton, pausePanel;
    Ref<Button> pause, resume, restart, home;
    // The skip offer: the countdown, the tap area and the button of mode 1, the free button of mode 2 and the
    // offer to watch an advert, with its watch button, its wait bar and the not-available panel; both panels
    // close with "BackToCutscen".
    Ref<Object> timerBg;
    Ref<Text> timerText;
    Ref<Object> tapToSkip, skipButton, freeSkipButton;
    Ref<Object> watchPanel, waitBar, notAvailablePanel;
    Ref<Button> tapToSkipButton, skipButtonButton, freeSkip, watch, backFromWatch, backFromNotAvailable;
    // The closing tour: its caption over the whole screen, and "SkipTour".
    Ref<Object> tourOverlay;
    Ref<Text> tourText;
    Ref<Button> skipTour;
    // The hint window of the stations.
    Ref<Object> hintWindow;
    Ref<Text> hintText;
    // Leaves for the city when shown; its first child carries the `loadingManager`.
    Ref<Object> loader;
};

// On the yard's screen canvas, above the controls.
TutorialScreens AddTutorialScreens(Object& canvas);
// A bobbing arrow tagged "TutorialPointer" that points at `at` from beside it, on the same canvas; hidden,
// for a lesson to show with its control.
Object& AddLessonPointer(Object& canvas, const Widget& at);

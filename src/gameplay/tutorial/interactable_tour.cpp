// The closing tour of the city's stations: one camera, line and dwell time after another, over the whole
// play screen. Skipping it gives the screen back at once, but the tour keeps its time and ends the lessons
// when it would have ended.
#include "core/analytics/fb_analytics.h"
#include "gameplay/tutorial/tutorial_manager.h"
#include "platform/ui/text.h"

namespace {

void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TutorialManager::ActivateInteractableTutorial() {
    SetShown(MasterUserInterface, false);
    InteractableTutorialPlaying = true;
    ShowTourStop();
    SetShown(InteractableTutorialObject, true);
    SetShown(InteractableTutorialObjectModels, true);
    CallAfter(InteractableTutorialSkipTimes.at(InteractableWindowCounter),
              &TutorialManager::InteractableTutorialNextStep);
    FbAnalytics::Instance().LogEvent("Tutorial_InteractAble_Obj");
}

void TutorialManager::InteractableTutorialNextStep() {
    const int stops = static_cast<int>(InteractableTutorialCameras.size());
    if (InteractableWindowCounter + 1 < stops) {
        SetShown(InteractableTutorialCameras[InteractableWindowCounter], false);
        ++InteractableWindowCounter;
        ShowTourStop();
        CallAfter(InteractableTutorialSkipTimes.at(InteractableWindowCounter),
                  &TutorialManager::InteractableTutorialNextStep);
        return;
    }
    SetShown(MasterUserInterface, true);
    EndTutorial();
}

void TutorialManager::SkipInteractableTutorial() {
    SetShown(MasterUserInterface, true);
    SetShown(InteractableTutorialObject, false);
    SetShown(InteractableTutorialObjectModels, false);
    InteractableTutorialPlaying = false;
}

void TutorialManager::ShowTourStop() {
    if (InteractableWindowCounter < static_cast<int>(InteractableTutorialCameras.size()))
        SetShown(InteractableTutorialCameras[InteractableWindowCounter], true);
    if (InteractableTutorialDialogText &&
        InteractableWindowCounter < static_cast<int>(InteractableTutorialTexts.size()))
        InteractableTutorialDialogText->SetText(InteractableTutorialTexts[InteractableWindowCounter]);
}

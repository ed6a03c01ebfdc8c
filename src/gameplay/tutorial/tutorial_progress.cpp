// The progress bar of the yard's lessons: how far through the list the player is, as a bar, a percentage and
// five stars that light as it passes their bands and stay lit.
#include <cmath>
#include <string>

#include "gameplay/tutorial/tutorial.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

// The star that a percentage lights, by open bands; a percentage on a band's edge lights none.
int StarOf(long percent) {
    if (percent > 20 && percent < 30) return 0;
    if (percent > 30 && percent < 50) return 1;
    if (percent > 50 && percent < 70) return 2;
    if (percent > 70 && percent < 90) return 3;
    if (percent > 90 && percent <= 100) return 4;
    return -1;
}

}  // namespace

// The stars go by the percentage as the label shows it, so "30%" never lights one.
void Tutorial::SliderUpdate_fun(int currentStep) {
    const int last = static_cast<int>(tutorialSteps.size()) - 1;
    const float share = last > 0 ? static_cast<float>(currentStep) / static_cast<float>(last) : 1.0f;
    if (TrainingCompleteSlider) TrainingCompleteSlider->SetValue(share);
    const long percent = std::lround(share * 100);
    if (TrainingComplete_) TrainingComplete_->SetText(std::to_string(percent) + "%");
    const int star = StarOf(percent);
    if (star >= 0 && star < static_cast<int>(Star.size()) && Star[star]) Star[star]->Show();
}

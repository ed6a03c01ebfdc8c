/*
 * Advances a slider by elapsed time over a fixed duration and writes its value out as a rounded
 * percentage.
 */
#include "core/loading/loading_bar.h"

#include "platform/base/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

void LoadingBar::FillBar() {
    // Also once it is full, or the splash would stand at "99%".
    PercentageText->SetText(Percentage(slider->Value() * 100));
    if (currentLoadingTime > LoadingTime) return;
    currentLoadingTime += Time::Delta();
    slider->SetValue(IsFull() ? 1 : currentLoadingTime / LoadingTime);
}

// The tolerance lets a sum that rounding leaves just short of the duration count as full.
bool LoadingBar::IsFull() const { return currentLoadingTime + Time::Tolerance >= LoadingTime; }

std::string Percentage(float percent) { return fmt::format("{}%", std::lround(percent)); }

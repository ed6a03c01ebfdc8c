#include "core/loading/loading_bar.h"

#include "platform/base/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

void LoadingBar::FillBar() {
    if (currentLoadingTime > LoadingTime) return;
    currentLoadingTime += Time::Delta();
    PercentageText->SetText(Percentage(slider->Value() * 100));
    slider->SetValue(IsFull() ? 1 : currentLoadingTime / LoadingTime);
}

bool LoadingBar::IsFull() const { return currentLoadingTime + Time::Tolerance >= LoadingTime; }

std::string Percentage(float percent) { return fmt::format("{}%", std::lround(percent)); }

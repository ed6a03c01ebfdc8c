// What the splash and the loading panels share: a bar that fills over a fixed time, with its percentage.
#pragma once

#include <string>

#include "platform/scene/component.h"

class Slider;
class Text;

class LoadingBar : public Component {
public:
    float LoadingTime = 3;
    float currentLoadingTime = 0;
    Ref<Slider> slider;
    Ref<Text> PercentageText;

protected:
    // Once a frame, in game time. The percentage is a frame behind the bar.
    void FillBar();
    bool IsFull() const;
};

// "42%"
std::string Percentage(float percent);

// What loaders say, one after another.
namespace loading_texts {
inline constexpr const char* First = "ROBOTS READY TO FIGHT";
inline constexpr const char* Second = "ARE YOU READY?";
inline constexpr const char* Last = "WAR HAS BEEN BEGAN";
inline constexpr float SecondsEach = 0.1f;
}  // namespace loading_texts

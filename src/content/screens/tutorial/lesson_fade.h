// The curtain between two lessons: shown by the lessons' rules, it darkens, holds while the practice models
// move to the next lesson's place, clears and hides itself. It runs in game time, as the lessons' own waits
// do, so a pause holds it where it is.
#pragma once

#include "platform/scene/component.h"

class CanvasGroup;

class LessonFade : public Component {
public:
    static constexpr float Darkening = 0.3f;
    // The lessons move on one second after they show it.
    static constexpr float Holding = 1;
    static constexpr float Clearing = 0.6f;
    static constexpr float Darkest = 0.85f;

    Ref<CanvasGroup> group;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Apply() const;

    float age = 0;
};

// Decoration that moves. It runs in real time, changes only the picture, and costs nothing while it is
// hidden. Keep it off what is touched.
//
//     star.Add<Flourish>([](float seconds) { return Look{.turn = 90 * seconds}; });
#pragma once

#include <functional>

#include "platform/ui/widget_part.h"

namespace theme {

// How a widget and its children differ from how they are placed. They scale and turn about its pivot.
struct Look {
    Vec2 shift{0};
    Vec2 scale{1};
    float turn = 0;  // anticlockwise
    float alpha = 1;
};

class Flourish : public WidgetPart {
public:
    // What its seconds count from. `Launch` lets one screen take over from its like without a jump.
    enum class Since { Shown, Launch };

    explicit Flourish(std::function<Look(float seconds)> lookAt, Since since = Since::Shown)
        : lookAt(std::move(lookAt)), since(since) {}

private:
    void OnEnable() override;
    void Affect(PlacedWidget& placed) const override;

    std::function<Look(float)> lookAt;
    Since since;
    double startedAt = 0;
};

// Swings between -1 and 1.
inline float Wave(float seconds, float period) { return std::sin(2 * Pi * seconds / period); }

// Makes it spring up from nothing, that long after it is shown.
void PopIn(Object& object, float delay = 0);

}  // namespace theme

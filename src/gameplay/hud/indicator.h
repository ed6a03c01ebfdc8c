// Points the way to what a quest sends the hero to. Each enabled `IndicatorTarget` gets a mark on the
// indicator canvas: over it while it is on screen, else an arrow at the screen's edge that points towards
// it; both say how far it is. The quest marker, the quest givers and the item carry a target.
//
//     object.Add<IndicatorTarget>().Icon = sprite;
#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/ui/sprite.h"

class Image;
class Text;
class Widget;

class IndicatorTarget : public Component {
public:
    Color Tint = colors::White;
    Sprite Icon;
    // The mark stands this high above the object's origin.
    float Height = 2;
    // Set once the tutorial's pointer has pointed it out.
    bool indicatorTutorialPlay = false;

    // Those enabled, oldest first.
    static const std::vector<Ref<IndicatorTarget>>& Enabled() { return enabled; }

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline std::vector<Ref<IndicatorTarget>> enabled;
};

class IndicatorCanvas : public Component {
public:
    // Screen points kept clear at the edge, so that an arrow is never cut off.
    static constexpr float EdgeMargin = 64;

    // A widget with, under it, an `Image` named "Icon" that takes the target's picture and tint, an arrow
    // named "Arrow" and a `Text` named "Distance". The arrow shows only at the edge and points up before it
    // is turned.
    Template Mark;

    static std::string DistanceText(float metres);
    // Where a point seen at `viewport` (z < 0 behind the camera) is marked in `screen`, and whether that is
    // at the edge.
    static std::pair<Vec2, bool> Place(Vec3 viewport, Rect screen, float margin);

private:
    struct Shown {
        Ref<IndicatorTarget> target;
        Ref<Object> mark;
    };

    void OnUpdate() override;
    void OnDisable() override;
    Object& MarkOf(IndicatorTarget& target);

    std::vector<Shown> shown;
};

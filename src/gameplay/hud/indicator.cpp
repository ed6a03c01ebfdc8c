/*
 * Every frame the canvas walks the static list that targets join and leave as they are enabled and
 * disabled. For each target it fetches a mark from MarkOf, gets a screen point from Place, then
 * turns the arrow and writes the distance. `shown` ties marks to targets, so a mark is spawned
 * once and reused until its target stops running or the canvas is disabled.
 */
#include "gameplay/hud/indicator.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/spawn.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

void IndicatorTarget::OnEnable() { enabled.push_back(this); }

void IndicatorTarget::OnDisable() {
    // Empty references are swept out along with this one.
    std::erase_if(enabled,
                  [this](const Ref<IndicatorTarget>& target) { return !target || target.Ptr() == this; });
}

std::string IndicatorCanvas::DistanceText(float metres) {
    return std::to_string(static_cast<int>(std::lround(metres))) + " m";
}

std::pair<Vec2, bool> IndicatorCanvas::Place(Vec3 viewport, Rect screen, float margin) {
    const Vec2 size = screen.Size();
    const Vec2 point = screen.min + Vec2(viewport) * size;
    const Rect inside{screen.min + Vec2(margin), screen.max - Vec2(margin)};
    if (viewport.z > 0 && inside.Contains(point)) return {point, false};
    // Behind the camera the picture is mirrored, so the way to turn is the other one.
    const Vec2 centre = screen.Center();
    Vec2 way = point - centre;
    if (viewport.z <= 0) way = -way;
    // A point exactly at the centre gives no direction, and infinite reach times zero would not be
    // a number, so it goes to the bottom edge.
    if (way == Vec2(0)) way = {0, -1};
    const Vec2 half = inside.Size() / 2.f;
    // The nearer border decides. With half {400, 200} and way {800, 100} the ratios are 0.5 and 2,
    // so the mark lands at centre + {400, 50}. Infinity takes an axis without movement out of the
    // choice.
    const float reach = std::min(way.x != 0 ? half.x / std::abs(way.x) : Infinity,
                                 way.y != 0 ? half.y / std::abs(way.y) : Infinity);
    return {centre + way * reach, true};
}

void IndicatorCanvas::OnUpdate() {
    const Ref<Camera> view = Camera::Main();
    const Ref<Widget> canvas = Get<Widget>();
    // Marks of targets that went away go with them.
    std::erase_if(shown, [](Shown& entry) {
        if (entry.target && entry.target->IsRunning()) return false;
        if (entry.mark) Destroy(*entry.mark);
        return true;
    });
    // Tested after the sweep, so marks of stopped targets go even while there is no camera.
    if (!view || !canvas || !Mark) return;
    const Rect screen = canvas->ScreenRect();
    for (const Ref<IndicatorTarget>& target : IndicatorTarget::Enabled()) {
        if (!target) continue;
        Object& mark = MarkOf(*target);
        const Vec3 at = target->Position() + Vec3(0, target->Height, 0);
        const auto [point, atEdge] = Place(view->WorldToViewport(at), screen, EdgeMargin);
        Widget::Of(mark).SetScreenPosition(point);
        if (const Ref<Object> arrow = mark.Find("Arrow")) {
            arrow->SetActive(atEdge);
            const Vec2 way = point - screen.Center();
            // The arrow's picture points up, which is 90 degrees: a target to the right gives 0 -
            // 90, a quarter turn clockwise.
            arrow->SetLocalEuler({0, 0, Degrees(std::atan2(way.y, way.x)) - 90});
        }
        if (const Ref<Object> distance = mark.Find("Distance")) {
            if (Ref<Text> text = distance->Get<Text>()) {
                text->SetText(DistanceText(Distance(view->Self().Position(), target->Position())));
            }
        }
    }
}

Object& IndicatorCanvas::MarkOf(IndicatorTarget& target) {
    for (const Shown& entry : shown) {
        if (entry.target.Ptr() == &target && entry.mark) return *entry.mark;
    }
    Object& mark = Spawn(Mark, Self());
    if (const Ref<Object> icon = mark.Find("Icon")) {
        if (Ref<Image> image = icon->Get<Image>()) {
            // Picture and tint are read only when the mark is spawned, so set them before the
            // target's first frame.
            if (target.Icon) image->SetSprite(target.Icon);
            image->SetColor(target.Tint);
        }
    }
    shown.push_back({&target, mark});
    return mark;
}

void IndicatorCanvas::OnDisable() {
    for (const Shown& entry : shown) {
        if (entry.mark) Destroy(*entry.mark);
    }
    shown.clear();
}

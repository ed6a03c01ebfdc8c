/*
 * Each late update goes through the listed tags, finds the objects that carry each, and draws a
 * picture and a label for those far enough ahead of the camera. The camera is looked up only while
 * none is set.
 */
#include "combat/aim/show_aim_target.h"

#include <cmath>

#include <fmt/core.h>

#include "core/tags.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/ui/screen_draw.h"

void ShowAimTarget::OnLateUpdate() {
    if (!CurrentCamera) {
        const Ref<Camera> main = Camera::Main();
        if (main) CurrentCamera = main;
    }
    if (!CurrentCamera) return;
    const Vec3 eye = CurrentCamera->Position();
    const Vec3 ahead = CurrentCamera->Self().Forward();
    for (const std::string& tag : targetShowAimTag) {
        for (const Ref<Object>& target : FindAllWithTag(tag)) {
            const float facing = Dot(Normalized(target->Position() - eye), ahead);
            // Both limits apply. With aimShowDirection at 0 the other decides: a cosine of exactly
            // .5 is refused, so a target must be less than 60 degrees off the camera's forward.
            if (facing < aimShowDirection || facing <= MarkedAhead) continue;
            if (const Sprite* marker = MarkerOf(*target)) DrawMarker(*target, *marker);
        }
    }
}

// The tag that found an object does not choose its picture: it must also carry one of these two,
// and Enemy wins over TrafficCar.
const Sprite* ShowAimTarget::MarkerOf(const Object& target) const {
    if (target.HasTag(tags::Enemy)) return &TargetLockedTexture;
    if (target.HasTag(tags::TrafficCar)) return &trafficCarTargetLockedTexture;
    return nullptr;
}

// Centred on the target, halves rounded down as whole points.
void ShowAimTarget::DrawMarker(const Object& target, const Sprite& marker) {
    const Vec3 onScreen = CurrentCamera->WorldToScreen(target.Position());
    const int width = static_cast<int>(marker.Size().x);
    const int height = static_cast<int>(marker.Size().y);
    // Integer division: a picture 65 wide starts 32 to the left of the target.
    const Vec2 corner(onScreen.x - width / 2, onScreen.y - height / 2);
    ScreenDraw::Picture({corner, corner + Vec2(width, height)}, marker);

    const Vec2 label(onScreen.x + LabelGap, onScreen.y - LabelSize.y);
    // Measured from this component's own object, not from the camera, and rounded down: 12.9 reads
    // "12m.".
    const int metres = static_cast<int>(std::floor(Distance(Position(), target.Position())));
    ScreenDraw::Label({label, label + LabelSize}, fmt::format("{}m.", metres), yellow);
}

/*
 * Casts a ray from each screen camera at the point, the last one first, until one hits a collider.
 */
#include "platform/ui/touch/scene_tap.h"

#include <ranges>

#include "platform/physics/physics.h"
#include "platform/render/camera.h"

void TapScene(Vec2 screenPoint) {
    const std::vector<const Camera*> cameras = Camera::All();
    for (const Camera* camera : cameras | std::views::reverse) {
        if (camera->Target() || !camera->PixelRect().Contains(screenPoint)) continue;
        const QueryFilter seen{.mask = camera->Mask.Without(layers::Zone)};
        if (const auto hit = Physics::Raycast(camera->ScreenRay(screenPoint), camera->FarClip, seen)) {
            return hit->collider->Self().Send(&Component::OnTap);
        }
        // After a miss, only a camera without a backdrop lets the search go on to the next.
        if (camera->Behind != Backdrop::None) return;
    }
}
